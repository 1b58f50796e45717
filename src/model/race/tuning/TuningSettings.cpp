/*
 * Maps a compound or a tyre option to its record in the settings. Callers get a reference to a
 * member, not a copy, so it lives only as long as the settings object.
 */
#include "model/race/tuning/TuningSettings.h"

namespace undercut {

const TyreCompoundSettings& TyreSettings::GetCompound(TyreCompoundType compound) const {
    switch (compound) {
        case TyreCompoundType::SuperSofts: return SuperSofts;
        case TyreCompoundType::Softs: return Softs;
        case TyreCompoundType::Mediums: return Mediums;
        case TyreCompoundType::Hards: return Hards;
        case TyreCompoundType::Inters: return Inters;
        case TyreCompoundType::Wets: return Wets;
        // A value without a case above ends here, so a new enumerator shares this record until it
        // gets a case.
        default: return UltraSofts;
    }
}

const TyreOptionSettings& GameLengthSettings::GetTyreOption(TyreOption option) const {
    switch (option) {
        case TyreOption::Second: return SecondOptionTyres;
        case TyreOption::Third: return ThirdOptionTyres;
        case TyreOption::Intermediates: return IntermediatesTyres;
        case TyreOption::Wets: return WetTyres;
        default: return FirstOptionTyres;
    }
}

}  // namespace undercut
