#pragma once

#include "base/Ref.h"

#include <memory>

namespace undercut {

class Archive;
class DriverCar;
class TyreSet;
struct SetupRunRecord;

/// What a set-up favours, each from 0 to 1, as the race screens draw it.
struct SetupGauges {
    static constexpr int kLongestGearing = 2;
    static constexpr int kMostDownforce = 4;

    static SetupGauges For(int gearSetting, int aeroSetting);

    float cornering = 0;
    float straightLine = 0;
    float acceleration = 0;
    float topSpeed = 0;
};

/// What is fitted to a car, what is planned for its next stop, and the stop itself.
class CarPitState {
public:
    enum class Status { Idle = 0, Stopped = 1 };

    void Bind(DriverCar& owner);
    void Update();

    // The stop.
    void BeginStop();
    /// Carries out the plan.
    void EndStop();
    /// Abandons the stop without carrying out the plan.
    void Clear() { status = Status::Idle; }
    bool IsStopUnderWay() const { return status == Status::Stopped; }
    float GetStopProgress() const;
    float GetStopTimeLeft() const { return stopDuration - stopTimer; }

    // The plan.
    void RequestFuel(int laps);
    void SetPlannedTyreSet(std::shared_ptr<TyreSet> set);
    void FitPlannedTyres();
    void ApplySetupRecord(const SetupRunRecord& record, bool applyNow);
    void ResetPlan();
    void ResetFuelRequest();
    bool IsTyreChangePlanned() const { return planned != current; }
    bool IsGearChangePlanned() const { return plannedGearSetting != gearSetting; }
    bool IsAeroChangePlanned() const { return plannedAeroSetting != aeroSetting; }

    // How long the plan takes, in seconds.
    /// With `isRace`, this draws the crew's luck as well.
    float ComputeStopDuration(bool isRace) const;
    float GetTyreChangeTime() const;
    float GetSetupChangeTime() const;
    float GetRefuelTime() const;
    float GetRepairTime() const;

    /// The fitted tyres; throws before the car is bound.
    TyreSet& GetTyres() const;
    SetupGauges GetCurrentGauges() const { return SetupGauges::For(gearSetting, aeroSetting); }
    SetupGauges GetPlannedGauges() const { return SetupGauges::For(plannedGearSetting, plannedAeroSetting); }

    void Serialise(Archive& archive);

    Status status = Status::Idle;
    std::shared_ptr<TyreSet> current;
    std::shared_ptr<TyreSet> planned;
    int gearSetting = 1;  // 0 short to 2 long.
    int aeroSetting = 2;  // 0 least to 4 most downforce.
    int plannedGearSetting = 1;
    int plannedAeroSetting = 2;
    int fuelLaps = 0;  // To carry after the stop.
    bool fuelRequested = false;
    bool repairRequested = false;
    bool pitMistake = false;
    bool waiting = false;  // Held short of the box while the team-mate is in it.
    float stopTimer = 0;
    float stopDuration = 0;

private:
    Ref<DriverCar> car;
};

}  // namespace undercut
