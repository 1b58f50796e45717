/*
 * Turns the abilities supplied by a derived class into shares of the attribute maximum and into
 * stars; an ability of 10 rates 0.5.
 */
#include "model/people/stats/StatsBase.h"

#include "model/database/GameConstants.h"
#include "model/people/stats/BoundedStat.h"

namespace undercut {

float StatsBase::GetRating() const {
    return GetAbility() / BoundedStat::kMax;
}

float StatsBase::GetNormalisedValue() const {
    return GetBaseAbility() / BoundedStat::kMax;
}

float StatsBase::GetStarRating() const {
    return GetRating() * GameConstants::ratingScale;
}

}  // namespace undercut
