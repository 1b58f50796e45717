#pragma once

#include "base/Money.h"
#include "model/car/CarPartType.h"

namespace undercut {

/// What it costs, and how long it takes, to design each type of part.
class PartTypeTable {
public:
    /// The price factor in the player's tier; 0 without a player team or for an unknown type.
    static float GetMultiplier(CarPartType type);
    /// The weeks that a design takes, 1 or 2; 0 for an unknown type.
    static int GetTier(CarPartType type);

    static Money GetDesignCost(CarPartType type);
    /// What the team gets for selling a finished design instead of fitting it.
    static Money GetScrapValue(CarPartType type);
};

}  // namespace undercut
