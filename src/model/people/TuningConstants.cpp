/*
 * Looks up a tier's rating bounds and works out a staff wage from the star rating and the capped
 * value.
 */
#include "model/people/TuningConstants.h"

#include "base/Lists.h"
#include "base/Math.h"
#include "model/people/staff/StaffFactory.h"
#include "model/people/staff/StaffMember.h"

namespace undercut {

int TuningConstants::GetRatingBandMin(int tier) {
    return tier >= 0 && tier < Count(tierRatingMin) ? At(tierRatingMin, tier) : 0;
}

int TuningConstants::GetRatingBandMax(int tier) {
    return tier >= 0 && tier < Count(tierRatingMax) ? At(tierRatingMax, tier) : 0;
}

Money TuningConstants::GetStaffWage(const StaffMember& member) {
    constexpr Money kWageStep = 10'000;
    constexpr float kStepsPerMillion = 100;

    const float stars = member.stats.GetStarRating();
    const int whole = Math::FloorToInt(stars);
    // Reads the entry after the whole star too, so the rating must stay below 6. At 2.5 stars, 0.6
    // and 1.2 give 0.9 million.
    const float millions =
        Math::Lerp(At(staffWageTable, whole), At(staffWageTable, whole + 1), stars - static_cast<float>(whole));
    const int steps = Math::RoundToInt(millions * kStepsPerMillion / StaffFactory::kContractLength);
    // A negative capped value takes nothing off the wage.
    return (steps + std::max(member.stats.GetCappedValue(), 0)) * kWageStep;
}

}  // namespace undercut
