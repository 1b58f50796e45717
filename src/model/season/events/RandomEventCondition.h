#pragma once

#include "model/season/events/EventCondition.h"

namespace undercut {

/// A test that keeps a random event away when its choice would mean nothing.
struct RandomEventCondition {
    enum class Type {
        Marketability = 4,
        PotentialHeadroom = 5,  // How far the driver's potentials are below the maximum, in all.
        FuelRating = 8,         // Percent.
        TyreRating = 9,         // Percent.
        StaffEngineering = 10,
        StaffLeadership = 11,
        Balance = 12,
        CarCondition = 13,   // Must hold for both cars.
        AttributeRoom = 14,  // How far the driver's attributes are below their potentials, in all.
        HasTrait = 16,       // The threshold is the trait's id, and the answer is compared with 1.
    };

    /// A type that reads the subject passes without one, and fails on a person of another kind.
    bool Check(const Person* subject) const;

    Type type;
    ConditionOperator comparison;
    float threshold;
};

}  // namespace undercut
