/*
 * Turns a tier into the sporting rules of its series and answers what they mean for points, fuel
 * and display texts. Initialise copies one row of the tier table into the public fields, and the
 * points methods read the current scheme on each call, so a new scheme counts at once. Refuelling
 * and the fuel fraction belong together: SetRefuelling derives the second from the first, and both
 * initialising and loading go through it.
 */
#include "model/season/championship/ChampionshipRules.h"

#include <array>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "model/season/championship/ChampionshipDefinition.h"

namespace undercut {
namespace {

constexpr std::array kTopTenPoints = {25, 18, 15, 12, 10, 8, 6, 4, 2, 1};
constexpr std::array kTopEightPoints = {10, 8, 6, 5, 4, 3, 2, 1};
constexpr std::array kAllFinishersPoints = {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

constexpr float kFuelFractionWithRefuelling = 0.6f;
constexpr int kMaxCompoundChoices = 3;

struct TierRules {
    bool refuelling;
    bool doublePointsFinale;
    IncidentRule incidentRule;
    SpecPartRule specPartRule;
    PointsScheme pointsScheme;
};

// Indexed by tier, so the rows must stay in tier order. A row left out would still compile and be
// filled with zeros, which means no refuelling, SafetyCar, None and TopTen.
constexpr std::array<TierRules, kTierCount> kTierRules = {{
    {false, false, IncidentRule::SafetyCarAndStoppage, SpecPartRule::None, PointsScheme::TopTen},
    {true, true, IncidentRule::NoSafetyCar, SpecPartRule::OnePart, PointsScheme::TopEight},
    {false, false, IncidentRule::SafetyCarAndStoppage, SpecPartRule::TwoParts, PointsScheme::AllFinishers},
}};

}  // namespace

// The enum's value is the index, so the keys stand in the order of its numbers and a new
// enumerator needs its key at the same place. The two overloads below work alike.
std::string_view TextKeyOf(IncidentRule rule) {
    static constexpr std::array kKeys = {"QZR_Frontend_IncidentRule_SafetyCar", "QZR_Frontend_IncidentRule_NoSafetyCar",
                                         "QZR_Frontend_IncidentRule_SafetyCarAndStoppage"};
    return At(kKeys, rule);
}

std::string_view TextKeyOf(SpecPartRule rule) {
    static constexpr std::array kKeys = {"QZR_Frontend_SpecPartRule_None", "QZR_Frontend_SpecPartRule_OnePart",
                                         "QZR_Frontend_SpecPartRule_TwoParts"};
    return At(kKeys, rule);
}

std::string_view TextKeyOf(PointsScheme scheme) {
    static constexpr std::array kKeys = {"QZR_Frontend_PointsScheme_TopTen", "QZR_Frontend_PointsScheme_TopEight",
                                         "QZR_Frontend_PointsScheme_AllFinishers"};
    return At(kKeys, scheme);
}

// Compound choices, session length and the pit lane limit are not part of the tier table and keep
// their values.
void ChampionshipRules::Initialise(int tier) {
    const TierRules& row = At(kTierRules, tier);
    SetRefuelling(row.refuelling);
    doublePointsFinale = row.doublePointsFinale;
    incidentRule = row.incidentRule;
    specPartRule = row.specPartRule;
    pointsScheme = row.pointsScheme;
}

void ChampionshipRules::SetRefuelling(bool allowed) {
    refuelling = allowed;
    fuelFraction = refuelling ? kFuelFractionWithRefuelling : 1.0f;
}

std::span<const int> ChampionshipRules::GetPoints() const {
    switch (pointsScheme) {
        case PointsScheme::TopTen: return kTopTenPoints;
        case PointsScheme::TopEight: return kTopEightPoints;
        case PointsScheme::AllFinishers: return kAllFinishersPoints;
    }
    // Reached only if the scheme holds none of the three values; the empty span makes the count 0,
    // so no position scores.
    return {};
}

int ChampionshipRules::GetPointsForPosition(int position) const {
    if (position < 1) {
        Log::ErrorFormat("Position {} is not one of the {} that score points.", position, GetPointsCount());
        return 0;
    }
    // Under TopTen, position 3 reads index 2 and gives 15, while position 11 lies past the ten
    // entries and gives 0 without a log line.
    return position <= GetPointsCount() ? At(GetPoints(), position - 1) : 0;
}

int ChampionshipRules::GetPointsCount() const {
    return Count(GetPoints());
}

void ChampionshipRules::Serialise(Archive& archive) {
    archive.InRange("compoundChoices", compoundChoices, 1, kMaxCompoundChoices);
    archive("timedSessionLength", timedSessionLength)("pitLaneSpeedLimit", pitLaneSpeedLimit);
    archive("fuelFraction", fuelFraction)("refuelling", refuelling)("doublePointsFinale", doublePointsFinale);
    // Each enum is passed with its last enumerator as the limit, which has to change if another is
    // added after it.
    archive.Enum("incidentRule", incidentRule, IncidentRule::SafetyCarAndStoppage);
    archive.Enum("specPartRule", specPartRule, SpecPartRule::TwoParts);
    archive.Enum("pointsScheme", pointsScheme, PointsScheme::AllFinishers);
    // Games saved after refuelling was switched on the Rules tab kept the tank of the old rule.
    if (archive.IsLoading()) SetRefuelling(refuelling);
}

}  // namespace undercut
