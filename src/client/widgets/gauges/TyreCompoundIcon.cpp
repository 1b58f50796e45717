/*
 * Draws a tyre as a ring: the compound sets colour and letters, the condition sets the fill.
 * ShowTyreSet passes both to SetTyre, which leaves the first part to SetCompound.
 */
#include "client/widgets/gauges/TyreCompoundIcon.h"

#include "client/ui/UiUtility.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "model/race/tyres/TyreSet.h"

namespace undercut {

REGISTER_BEHAVIOUR(TyreCompoundIcon);

void TyreCompoundIcon::Wire(Fields& fields) {
    WIRE(fields, graphic);
    WIRE_OPTIONAL(fields, letters);
    graphic->SetFillClockwise(false);
}

void TyreCompoundIcon::SetTyre(TyreCompoundType compound, float condition) {
    // A degree as a share of the full ring, about 0.0028, in the same unit as the condition.
    constexpr float kOneDegree = 1.0f / 360;
    SetCompound(compound);
    GameUtility::SetImageFill(graphic, condition, kOneDegree);
}

void TyreCompoundIcon::ShowTyreSet(const TyreSet& tyres) {
    SetTyre(tyres.compound, tyres.condition);
}

void TyreCompoundIcon::SetCompound(TyreCompoundType compound) {
    graphic->SetColour(TyreSet::GetColour(compound));
    GameUtility::SetText(letters, TyreSet::GetShortName(compound));
}

}  // namespace undercut
