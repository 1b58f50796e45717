#pragma once

#include "base/Ref.h"
#include "model/car/CarStatBlock.h"
#include "model/race/costs/CarConditionTimeCost.h"
#include "model/race/costs/DriverTimeCosts.h"
#include "model/race/costs/FuelTimeCost.h"
#include "model/race/costs/TrackTimeCosts.h"
#include "model/race/tyres/TyreTimeCost.h"

#include <array>

namespace undercut {

class Archive;
class DriverCar;
class RaceCar;

/// Which of its three performance records a car drives by.
enum class PaceVariant {
    Own = 0,
    Start = 1,  // From the grid until the field has spread out.
    Field = 2,  // The middle of the field, behind the safety car.
};

/// How well a car gets away from the grid.
enum class StartKind { Normal = 0, Good = 1, Poor = 2 };

/// A car's pace: the performance that its parts allow, less everything that slows it.
class CarTimeCosts {
public:
    /// The most performance that the costs together can take away.
    static constexpr float kMaxLoss = 0.65f;

    /// The share of its performance that a cost in seconds per lap takes from a car.
    static float GetLossFraction(float cost, float idealLapTime);

    void Initialise(RaceCar& car);
    void OnSessionStart();
    /// Once per simulation step.
    void Update();
    /// Brings every cost and the car's own pace up to date; called at every path point.
    void Recompute();
    const CarStatBlock& RecomputeAndGetOwnPace();

    void SetVariant(PaceVariant variant);
    /// Sets the pace of the start variant.
    void SetReducedPace(StartKind kind);

    float GetTopSpeed() const;
    float GetAcceleration() const;
    float GetBraking() const;
    DrivingStyle GetDrivingStyleMode() const { return drivingStyle.style; }

    void Serialise(Archive& archive);

    CriticalCarPartTimeCost criticalCarPart;
    DriverFormTimeCost driverForm;
    DriverPerformanceTimeCost driverPerformance;
    DrivingStyleTimeCost drivingStyle;
    FuelTimeCost fuel;
    TyreTimeCost tyre;
    CarConditionTimeCost carCondition;
    SetupTimeCost setup;
    LapTimeCost lap;
    AlwaysOnTimeCost alwaysOn;
    EngineerPerformanceTimeCost engineerPerformance;

    /// Cornering in these records is a fraction from the weakest car (0) to the reference car (1).
    CarStatBlock baseRecord;  // With nothing slowing the car.
    CarStatBlock current;     // What the car drives by.
    PaceVariant selectedVariant = PaceVariant::Own;
    float idealLapTime = 0;
    bool anyComponentFlagged = false;

private:
    std::array<CarTimeCostBase*, 11> GetComponents();
    void BindComponents();
    void ComputePerformance();
    void SelectVariant();

    Ref<RaceCar> owner;
    Ref<DriverCar> driverCar;  // Null for the safety car, which has no costs.
    CarStatBlock ownPace;
    CarStatBlock startPace;
    CarStatBlock fieldPace;
};

}  // namespace undercut
