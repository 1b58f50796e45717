#pragma once

#include "model/race/costs/CarInstructions.h"
#include "model/race/costs/CarTimeCostBase.h"

namespace undercut {

/// The fuel on board and the engine mode that burns it. Fuel is measured in metres of running at a burn rate of 1.
class FuelTimeCost : public CarTimeCostBase {
public:
    // Instructions.
    /// Only a forced request gets past the lock of the automatic fuel saving.
    void SetMode(FuelMode newMode, bool forced = false);
    /// The choice of a computer-run team.
    void ChooseMode();
    /// Fills the tank for a run of `planLaps`, or of as many laps as are loaded when that is 0.
    void SetFuelForLaps(int laps, int planLaps = 0);

    // What is on board.
    /// Rounded up.
    int GetLapsOfFuel() const;
    float GetFuelLaps() const;
    float GetFuelFraction() const;
    int GetMissingLaps() const;
    bool IsEmpty() const;
    float GetEffectiveBurnRate() const;
    /// The laps to spare (or short, below 0) at the end of the planned run when burning at a rate.
    float GetLapMargin(float rate) const;
    /// How many laps a load of `fuelLaps` lasts in the engine mode the car is in.
    float GetLapsOnFuel(float fuelLaps) const;
    /// The whole laps that a load of `fuelLaps` sees out in the car's engine mode.
    int GetWholeLapsOnFuel(int fuelLaps) const;
    /// The fewest whole laps of fuel that last `laps` in the car's engine mode.
    int GetFuelForLaps(int laps) const;
    /// The laps of fuel that will be left when the car can next reach the pits.
    float GetLapsLeftAfterThisLap() const;

    void Bind(DriverCar& car) override;
    void UpdateCost() override;
    void Serialise(Archive& archive) override;

    FuelMode mode = FuelMode::Medium;
    float lapLength = 0;
    float fuel = 0;
    float plannedDistance = 0;  // What the load still has to cover.
    float capacity = 0;
    int maxLaps = 0;
    float performance = 0;  // Share of full pace.
    float burnRate = 1;
    float chassisBurnFactor = 1;
    float fuelUsed = 0;
    float weightCostPerLap = 0.3f;  // Seconds per lap for each lap of fuel carried.
    bool refuellingAllowed = false;
    bool modeLocked = false;

private:
    void Burn();
    void SaveFuelIfShort();
    float GetModeCost() const;
    FuelMode GetBestMode() const;
};

}  // namespace undercut
