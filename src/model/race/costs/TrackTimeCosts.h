#pragma once

#include "model/race/costs/CarTimeCostBase.h"

namespace undercut {

/// How the car ranks in the parts that this circuit tests most.
class CriticalCarPartTimeCost : public CarTimeCostBase {
public:
    void OnSessionStart() override;
};

/// How well the car's set-up suits the circuit.
class SetupTimeCost : public CarTimeCostBase {
public:
    void Refresh();
    void OnSessionStart() override;
};

/// The water on the track, whatever the tyres.
class LapTimeCost : public CarTimeCostBase {
public:
    void UpdateCost() override;
};

/// A cost that every car pays, and that two of the player's unlocks waive.
class AlwaysOnTimeCost : public CarTimeCostBase {
public:
    void OnSessionStart() override;
};

}  // namespace undercut
