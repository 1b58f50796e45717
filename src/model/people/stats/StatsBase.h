#pragma once

namespace undercut {

/// The summary figures that drivers' and staff members' stats have in common.
class StatsBase {
public:
    StatsBase() = default;
    StatsBase(const StatsBase&) = default;
    StatsBase& operator=(const StatsBase&) = default;
    virtual ~StatsBase() = default;

    /// The mean attribute with bonuses, 1..20.
    virtual float GetAbility() const = 0;
    /// The mean attribute without bonuses, 1..20.
    virtual float GetBaseAbility() const = 0;
    /// The overall rating, 0..1.
    virtual float GetRating() const;
    /// The base ability as a share of the maximum.
    float GetNormalisedValue() const;
    /// The rating in stars, 0..5.
    float GetStarRating() const;
};

}  // namespace undercut
