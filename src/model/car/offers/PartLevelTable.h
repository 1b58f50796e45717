#pragma once

#include "model/car/CarPartType.h"

namespace undercut {

/// How the parts on offer are graded and priced in one tier. Prices are in millions.
struct PartLevelEntry {
    float GetTypePriceBase(CarPartType type) const;

    int tier;
    int offersPerEvent;
    int phaseDivisor;  // The season is cut into this many phases, each with its share of rare offers.
    int grade3PerPhase;
    int grade4PerPhase;
    float levelPriceFactor;   // For each level above the player's weaker part.
    float designPriceFactor;  // For each design point.
    float minPriceFactor;     // The deepest random discount.
};

/// How far an offer's level lies from the player's better part, both ends included.
struct GradeLevelRange {
    int min;
    int max;
};

/// The tuning of the part market.
class PartLevelTable {
public:
    /// Null for an unknown tier.
    static const PartLevelEntry* Find(int tier);
    static GradeLevelRange GetGradeRange(int grade);
    /// The best grade whose range a gain of levels reaches; 0 below them all.
    static int GetGradeForGain(int gain);
};

}  // namespace undercut
