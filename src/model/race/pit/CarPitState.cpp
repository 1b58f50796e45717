/*
 * Holds two sets of values for a car, the fitted and the planned, and turns the second into the
 * first at a stop. BeginStop fixes the stop's length once, Update runs the timer, and EndStop
 * copies the plan over when the time is up. The plan can be changed freely in between, but the
 * length is not worked out again. Bind has to come first, since the fuel, timing and stop methods
 * all reach through the car.
 */
#include "model/race/pit/CarPitState.h"

#include "base/Archive.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "model/car/Car.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/pit/SetupRunHistory.h"
#include "model/race/session/RaceSession.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreSet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace undercut {

namespace {

constexpr float kCleanStopChance = 0.8f;  // For rival crews; the player's never fumbles.

const SetupSettings& GetStopTimes() {
    return DesignData::GetForGameLength().CarPerformance.Setup;
}

}  // namespace

SetupGauges SetupGauges::For(int gearSetting, int aeroSetting) {
    // The scales reach one step beyond the settings, so that no gauge is ever quite empty or full.
    const float gearing = Math::InverseLerp(-1.0f, 3.0f, static_cast<float>(gearSetting));
    // Five aero settings on a scale of six steps: setting 0 gives 1/6, 2 gives 1/2 and 4 gives
    // 5/6. Gearing runs likewise from 1/4 to 3/4.
    const float downforce = Math::InverseLerp(-1.0f, 5.0f, static_cast<float>(aeroSetting));
    return {downforce, 1 - downforce, 1 - gearing, gearing};
}

// The owner's time costs and run state must exist by now. The latest setup record is applied
// through EndStop, so it takes effect at once, without a timed stop.
void CarPitState::Bind(DriverCar& owner) {
    car = &owner;
    ResetFuelRequest();
    SetPlannedTyreSet(owner.runState->strategy.ChooseTyreSet());
    FitPlannedTyres();

    const std::vector<SetupRunRecord>& runs = Game::Current().setupRuns->GetRuns(owner);
    if (!runs.empty()) ApplySetupRecord(runs.back(), true);
}

void CarPitState::Update() {
    const float seconds = GameClock::GetDeltaTime();
    GetTyres().Tick(seconds);
    if (!IsStopUnderWay()) return;
    stopTimer += seconds;
    // EndStop sets the status back to Idle, so it runs once for each stop although the timer keeps
    // its last value.
    if (stopTimer > stopDuration) EndStop();
}

void CarPitState::BeginStop() {
    status = Status::Stopped;
    // Drawn before the duration is computed, because ComputeStopDuration reads the flag.
    if (!car->IsPlayerCar()) pitMistake = RandomUtil::Value() > kCleanStopChance;
    stopTimer = 0;
    stopDuration = ComputeStopDuration(RaceSession::Current().IsRace());
    car->runState->SetStatus(RunStatus::InService);
    // A stop with nothing to do ends within this call, and the run status stays InService for
    // others to act on.
    if (stopDuration == 0) EndStop();
}

void CarPitState::EndStop() {
    CarTimeCosts& costs = *car->timeCosts;
    status = Status::Idle;
    pitMistake = false;
    FitPlannedTyres();
    // In a race the tank changes only if refuelling is allowed and was requested; in other
    // sessions it is set to fuelLaps at every stop.
    if ((costs.fuel.refuellingAllowed && fuelRequested) || !RaceSession::Current().IsRace())
        costs.fuel.SetFuelForLaps(fuelLaps);
    if (repairRequested) {
        repairRequested = false;
        costs.carCondition.Repair();
    }
    gearSetting = plannedGearSetting;
    aeroSetting = plannedAeroSetting;
    costs.setup.Refresh();
}

float CarPitState::GetStopProgress() const {
    return stopDuration > 0 ? Math::Clamp01(stopTimer / stopDuration) : 1;
}

void CarPitState::RequestFuel(int laps) {
    fuelLaps = laps;
    fuelRequested = true;
}

void CarPitState::SetPlannedTyreSet(std::shared_ptr<TyreSet> set) {
    planned = std::move(set);
}

// Both pointers now share one set, so IsTyreChangePlanned turns false. It compares pointers, so a
// new set of the same compound still counts as a change.
void CarPitState::FitPlannedTyres() {
    current = planned;
}

void CarPitState::ApplySetupRecord(const SetupRunRecord& record, bool applyNow) {
    plannedAeroSetting = record.aeroSetting;
    plannedGearSetting = record.gearSetting;
    if (applyNow) EndStop();
}

void CarPitState::ResetPlan() {
    planned = current;
    plannedGearSetting = gearSetting;
    plannedAeroSetting = aeroSetting;
    repairRequested = false;
    ResetFuelRequest();
}

void CarPitState::ResetFuelRequest() {
    fuelRequested = false;
    fuelLaps = car->timeCosts->fuel.GetLapsOfFuel();
}

// In a race two calls can give different results, since each draws its own luck; BeginStop
// therefore stores the one it gets.
float CarPitState::ComputeStopDuration(bool isRace) const {
    const SetupSettings& times = GetStopTimes();
    float seconds = GetRepairTime();
    if (RaceSession::Current().IsRace()) seconds += GetRefuelTime();  // A timed run's fuel goes in while it is set up.
    seconds += GetTyreChangeTime();
    seconds += GetSetupChangeTime();
    if (!car->teamCar->IsSlotUnlocked(CarUnlock::FastPitStops)) seconds += times.BasePitstopTimeCost;
    if (isRace) {
        if (pitMistake) seconds += RandomUtil::RangeFloat(times.PitstopMistakeMin, times.PitstopMistakeMax);
        seconds += RandomUtil::RangeFloat(times.PitstopVariationMin, times.PitstopVariationMax);
    }
    return std::max(seconds, 0.0f);
}

float CarPitState::GetTyreChangeTime() const {
    return IsTyreChangePlanned() ? GetStopTimes().PitstopTyreChangeTimeCost : 0;
}

float CarPitState::GetSetupChangeTime() const {
    return (IsAeroChangePlanned() ? GetStopTimes().AeroChangesTimeCost : 0) +
           (IsGearChangePlanned() ? GetStopTimes().GearRatioChangesTimeCost : 0);
}

float CarPitState::GetRefuelTime() const {
    if (!fuelRequested) return 0;
    auto laps = static_cast<float>(fuelLaps);
    // In a race the crew is paid for the difference from what the tank already holds, also where the rules let no
    // fuel in: the request is then only the strategist's check of the tank.
    if (RaceSession::Current().IsRace())
        laps = std::trunc(std::abs(laps - car->timeCosts->fuel.GetLapsLeftAfterThisLap()));
    // With 20 laps requested and 5.5 left, the difference of 14.5 is charged as 14. Asking for
    // less than the tank holds costs time too: 3 against 8.5 is charged as 5.
    return GetStopTimes().PitstopTimeCostPerLapOfFuel * laps;
}

float CarPitState::GetRepairTime() const {
    return repairRequested ? GetStopTimes().PitstopRepairCarTimeCost : 0;
}

TyreSet& CarPitState::GetTyres() const {
    if (!current) throw std::logic_error("The car has no tyres");
    return *current;
}

void CarPitState::Serialise(Archive& archive) {
    // A plan without a tyre change relies on both pointers coming back as the same set.
    archive("car", car)("current", current)("planned", planned);
    archive.InRange("gearSetting", gearSetting, 0, SetupGauges::kLongestGearing);
    archive.InRange("aeroSetting", aeroSetting, 0, SetupGauges::kMostDownforce);
    archive.InRange("plannedGearSetting", plannedGearSetting, 0, SetupGauges::kLongestGearing);
    archive.InRange("plannedAeroSetting", plannedAeroSetting, 0, SetupGauges::kMostDownforce);
    archive("fuelLaps", fuelLaps)("fuelRequested", fuelRequested);
    archive("repairRequested", repairRequested)("pitMistake", pitMistake)("waiting", waiting)("stopTimer", stopTimer);
    archive("stopDuration", stopDuration);
    archive.Enum("status", status, Status::Stopped);
}

}  // namespace undercut
