/*
 * Models the fuel of a car as the distance in metres that it would cover at a burn rate of 1. Bind
 * sets the lap length, the tank size and the starting mode, and SetFuelForLaps fills the tank and
 * sets the distance planned on it. UpdateCost then burns fuel for the segment, may force the lean
 * mode, and adds up the costs of engine mode and fuel weight. Most decisions rest on GetLapMargin,
 * the laps of fuel left over once the plan or the race is covered.
 */
#include "model/race/costs/FuelTimeCost.h"

#include "base/Archive.h"
#include "base/Math.h"
#include "model/car/Car.h"
#include "model/game/Game.h"
#include "model/people/team/Team.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/tuning/DesignData.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/circuits/CircuitList.h"

#include <algorithm>

namespace undercut {

namespace {

constexpr float kLapLengthWithoutTrack = 4000;  // Metres.
constexpr int kFuelReferenceCircuitId = 4;      // The tuned weight cost is that of a lap of this circuit.
// Laps. Keeps a whole number of laps from being rounded past by the error of a division.
constexpr float kWholeLapAllowance = 1e-4f;

// The factor is 1 at the neutral rating and moves towards one of two tuned limits on either side.
// With a neutral rating of 0.5 and a positive limit of 0.9, a rating of 0.75 is halfway and gives
// 0.95.
float GetChassisBurnFactor(float rating) {
    const CarChassisSettings& chassis = DesignData::GetForGameLength().CarChassis;
    const float neutral = chassis.NeutralFuelRatingInChampionship;
    if (rating > neutral)
        return Math::Lerp(1.0f, chassis.FuelEfficiencyChassisStatPositiveImpact,
                          Math::InverseLerp(neutral, 1.0f, rating));
    return Math::Lerp(chassis.FuelEfficiencyChassisStatNegativeImpact, 1.0f, Math::InverseLerp(0.0f, neutral, rating));
}

// The cost grows with the length of a lap but stays within 0.1 s of the tuned value. A tuned 0.3 s
// on a circuit half as long again would be 0.45 s and is held at 0.4 s. Without the reference
// circuit the tuned value stands.
float GetFuelWeightCost(float tunedCost, const Circuit& circuit) {
    const Circuit* reference = Game::Current().circuits->FindById(kFuelReferenceCircuitId);
    if (!reference) return tunedCost;
    return std::clamp(tunedCost * (circuit.lengthMiles / reference->lengthMiles), tunedCost - 0.1f, tunedCost + 0.1f);
}

// The leader has nobody ahead, so only the gap behind counts for it.
bool IsInAFight(const DriverCar& car) {
    return (car.GetPosition() != 1 && car.lapTiming->gapAhead < 1.25f) || car.lapTiming->gapBehind < 0.8f;
}

}  // namespace

void FuelTimeCost::Bind(DriverCar& car) {
    CarTimeCostBase::Bind(car);
    const RaceSession& session = RaceSession::Current();
    const ChampionshipRules& rules = session.championship->rules;
    const Circuit& circuit = session.GetCircuit();

    refuellingAllowed = rules.refuelling;
    chassisBurnFactor = GetChassisBurnFactor(car.teamCar->GetSecondScaledValueNormalised());
    modeLocked = false;
    lapLength =
        session.IsViewReady() ? session.GetTrackLayouts().GetCurrentLayout().GetLength() : kLapLengthWithoutTrack;
    // Rounded up so that the tank holds whole laps: 50 laps at a fraction of 0.55 make 27.5, and
    // the tank takes 28.
    maxLaps = Math::CeilToInt(static_cast<float>(DesignData::GetLapCount(circuit.lengthMiles)) * rules.fuelFraction);
    capacity = static_cast<float>(maxLaps) * lapLength;
    weightCostPerLap = GetFuelWeightCost(GetSettings().Fuel.TimeCostPerLapOfFuel, circuit);
    // Forced, because an unforced call does nothing if the mode is already medium, and performance
    // and burnRate would not be filled in. It comes last because the mode's cost depends on the
    // lap length.
    SetMode(FuelMode::Medium, true);
}

void FuelTimeCost::SetMode(FuelMode newMode, bool forced) {
    if (!forced && (newMode == mode || modeLocked)) return;
    mode = newMode;
    const FuelSettings& settings = GetSettings().Fuel;
    switch (mode) {
        case FuelMode::SuperOvertake:
            performance = settings.SuperOvertakePerformance;
            burnRate = settings.SuperOvertakeBurnRate;
            break;
        case FuelMode::Overtake:
            performance = settings.OvertakePerformance;
            burnRate = settings.OvertakeBurnRate;
            break;
        case FuelMode::Medium:
            performance = settings.MediumPerformance;
            burnRate = settings.MediumBurnRate;
            break;
        case FuelMode::Low:
            performance = settings.LowPerformance;
            burnRate = settings.LowBurnRate;
            break;
    }
    // The engine's part alone; the next UpdateCost adds the weight of the fuel.
    total = GetModeCost();
}

void FuelTimeCost::ChooseMode() {
    SetMode(GetBestMode());
}

// Picks by how full the tank is and by the margin at a burn rate of 1. Returning mode in the
// middle ground keeps the present choice, so small changes of margin don't flip it back and forth.
FuelMode FuelTimeCost::GetBestMode() const {
    const RaceSession& session = RaceSession::Current();
    const float teamStrength = owner->GetTeam().GetRating01();
    const float raceLeft = Math::Clamp01(1 - owner->pathTracker->GetRaceProgress());
    const float tank = GetFuelFraction();
    const float margin = GetLapMargin(1);

    constexpr float kFinishReserve = 1000;  // Metres.
    const float metresLeft = raceLeft * session.GetLapMetres() * static_cast<float>(session.totalLaps);
    // In the last tenth of the race, fuel beyond the finish and the reserve has no other use.
    if (raceLeft < 0.1f && fuel > metresLeft + kFinishReserve) return FuelMode::Overtake;
    if (tank < 0.25f && margin <= 0) return teamStrength >= 0.75f ? FuelMode::Medium : FuelMode::Low;

    if (tank <= 0.5f) {
        // A margin of zero or less was dealt with above for a tank this low, so the car has enough
        // fuel here and simply runs on steadily.
        if (tank < 0.1f) return FuelMode::Medium;
        // Reached with between a quarter and half a tank. A debt of up to half a lap is tolerated
        // in medium; a larger one calls for the lean mode.
        if (margin <= 0) return margin < -0.5f ? FuelMode::Low : FuelMode::Medium;
        return margin > 0.2f ? FuelMode::Overtake : mode;
    }

    // With most of the tank left, a strong team dares to run up a larger debt of fuel.
    const bool bold = teamStrength > 0.6f;
    const float debtLimit = bold ? -0.75f : -0.25f;
    // A fight justifies going into debt up to the limit. At a margin of -0.5 a bold team still
    // attacks, while another team drops to medium on the next line.
    if (margin > debtLimit && IsInAFight(*owner)) return FuelMode::Overtake;
    if (margin < debtLimit) return FuelMode::Medium;
    const bool cautious = tank <= 0.6f || owner->runState->strategy.extraTyreLap;
    // In laps: a bold team spends a surplus above 0.25 and others above 0.75. Caution doubles
    // these to 0.5 and 1.5.
    const float surplusToSpend = (bold ? 0.25f : 0.75f) * (cautious ? 2.0f : 1.0f);
    return margin > surplusToSpend ? FuelMode::Overtake : mode;
}

void FuelTimeCost::SetFuelForLaps(int laps, int planLaps) {
    fuel = lapLength * static_cast<float>(std::clamp(laps, 0, maxLaps));
    // A plan of 0 laps means running on all the fuel just loaded, so fuel has to be set first. The
    // plan isn't limited to what the tank holds.
    plannedDistance = planLaps != 0 ? static_cast<float>(planLaps) * lapLength : fuel;
}

int FuelTimeCost::GetLapsOfFuel() const {
    // A lap of fuel already begun counts as whole: 3.2 laps give 4, while 3.00001 gives 3 thanks
    // to the allowance.
    return Math::CeilToInt(GetFuelLaps() - kWholeLapAllowance);
}

float FuelTimeCost::GetFuelLaps() const {
    return lapLength > 0 ? fuel / lapLength : 0;
}

float FuelTimeCost::GetFuelFraction() const {
    return capacity > 0 ? Math::Clamp01(fuel / capacity) : 0;
}

int FuelTimeCost::GetMissingLaps() const {
    // With room for 30 laps and 12.4 on board, 13 count as filled and 17 are missing.
    return std::clamp(maxLaps - GetLapsOfFuel(), 0, maxLaps);
}

bool FuelTimeCost::IsEmpty() const {
    return fuel <= 0;
}

float FuelTimeCost::GetEffectiveBurnRate() const {
    return mode == FuelMode::Medium ? (burnRate + chassisBurnFactor) / 2 : burnRate;
}

float FuelTimeCost::GetLapMargin(float rate) const {
    constexpr float kSpareLaps = 0.05f;
    const RaceSession& session = RaceSession::Current();
    const CarLapTiming& timing = *owner->lapTiming;
    float needed = plannedDistance;
    if (session.IsRace() && timing.started) {
        // Laps that the car is down needn't be driven. With 50 laps in all, 40 counted, 1 down and
        // a quarter of the lap done, 9 + 0.05 - 0.25 = 8.8 laps remain.
        const float lapsToGo = static_cast<float>(session.totalLaps - timing.GetLapCount() - owner->lapsDown) +
                               kSpareLaps - owner->pathTracker->GetLapFraction(PathId::RacingLine);
        // The plan may end before the race does, so the shorter of the two is what the fuel must
        // cover.
        needed = std::min(needed, timing.finished ? 0 : lapsToGo * lapLength);
    }
    return (fuel / rate - needed) / lapLength;
}

float FuelTimeCost::GetLapsOnFuel(float fuelLaps) const {
    return fuelLaps / GetEffectiveBurnRate();
}

int FuelTimeCost::GetWholeLapsOnFuel(int fuelLaps) const {
    // Ten laps of fuel at a rate of 1.25 last 8 laps. The allowance keeps a result just under 8
    // from being cut to 7.
    return Math::FloorToInt(GetLapsOnFuel(static_cast<float>(fuelLaps)) + kWholeLapAllowance);
}

int FuelTimeCost::GetFuelForLaps(int laps) const {
    // The reverse of GetWholeLapsOnFuel, rounded up so the fuel suffices: 8 laps at 1.25 need 10.
    return Math::CeilToInt(static_cast<float>(laps) * GetEffectiveBurnRate() - kWholeLapAllowance);
}

// Can be negative when the fuel won't last that far. A car that has done 0.4 of a lap has 0.6 to
// go. Past the view timing point another lap is added, so at 0.9 it has 1.1 to go. Before timing
// starts a full lap is assumed.
float FuelTimeCost::GetLapsLeftAfterThisLap() const {
    const CarLapTiming& timing = *owner->lapTiming;
    float lapsToPits = 1;
    if (timing.started)
        lapsToPits +=
            (timing.IsPastViewTimingPoint() ? 1.0f : 0.0f) - owner->pathTracker->GetLapFraction(PathId::RacingLine);
    return GetFuelLaps() - GetEffectiveBurnRate() * lapsToPits;
}

void FuelTimeCost::UpdateCost() {
    // Noted before burning, so that the message goes out when the tank runs dry and isn't repeated
    // at later points.
    const bool wasEmpty = IsEmpty();
    Burn();
    // Before the total is formed, so a switch to the lean mode already counts in this update.
    SaveFuelIfShort();

    flagged = IsEmpty() && !owner->lapTiming->finished && !owner->sessionStateMachine->IsInPitCategory();
    if (flagged && !wasEmpty) RaceSession::Current().messageList.Add(RaceMessageKind::OutOfFuel, *owner);
    // Running dry replaces the weight cost with its own penalty. The weight otherwise falls in
    // steps of whole laps: 12.3 laps of fuel at 0.03 s cost 13 * 0.03 = 0.39 s.
    total = GetModeCost() +
            (flagged ? GetSettings().Fuel.OutOfFuelTimeCost : weightCostPerLap * static_cast<float>(GetLapsOfFuel()));
}

void FuelTimeCost::Burn() {
    const float distance = owner->pathTracker->GetSegmentDistance();
    float used = distance * GetEffectiveBurnRate();
    if (owner->drivingStateMachine->IsQueuedBehindSafetyCar()) used /= 2;
    if (!owner->lapTiming->HasLaps() && RaceSession::Current().IsRace() &&
        owner->teamCar->IsSlotUnlocked(CarUnlock::FreeFirstLap))
        used = 0;
    fuelUsed += used;
    fuel = std::max(fuel - used, 0.0f);
    // The plan shrinks by the distance driven, not by the fuel burnt, and this is how the mode
    // changes the margin. At a rate of 1.2, 100 m take 120 from the fuel and 100 from the plan, a
    // loss of 20 m.
    plannedDistance = std::max(plannedDistance - distance, 0.0f);
}

// Waits until even the lean mode would leave nothing over, then tells the player and holds the car
// in that mode. The lock also stops the message from being queued again, and Bind releases it.
void FuelTimeCost::SaveFuelIfShort() {
    RaceSession& session = RaceSession::Current();
    if (refuellingAllowed || modeLocked || !session.IsRace() || !owner->IsPlayerCar() ||
        GetLapMargin(GetSettings().Fuel.LowBurnRate) > 0)
        return;
    session.messageBoard.QueueForCar(RaceMessage::Create(*owner, RadioCategory::FuelSaving, RadioIcon::Fuel));
    // Must come before the lock, which would make SetMode ignore the change.
    SetMode(FuelMode::Low);
    modeLocked = true;
}

float FuelTimeCost::GetModeCost() const {
    // Laps. An engine this short of fuel runs at its medium pace, whatever the mode: the lean mode too is lifted to it.
    constexpr float kStarvedMargin = -3;
    const FuelSettings& settings = GetSettings().Fuel;
    // performance itself is left alone, so the mode's own pace returns once the margin recovers.
    // At a pace of 0.8 and a maximum of 2 s the cost is 0.4 s.
    const float pace = GetLapMargin(1) < kStarvedMargin ? settings.MediumPerformance : performance;
    return (1 - pace) * settings.MaxEngineModeTimeCost;
}

void FuelTimeCost::Serialise(Archive& archive) {
    CarTimeCostBase::Serialise(archive);
    archive("lapLength", lapLength).Finite("fuel", fuel)("plannedDistance", plannedDistance)("capacity", capacity);
    // Saved next to the mode because loading here doesn't go through SetMode, which derives the
    // first two.
    archive("performance", performance).Finite("burnRate", burnRate)("chassisBurnFactor", chassisBurnFactor);
    archive("fuelUsed", fuelUsed)("weightCostPerLap", weightCostPerLap)("refuellingAllowed", refuellingAllowed);
    archive("modeLocked", modeLocked);
    archive.Enum("mode", mode, FuelMode::Low);
    archive.InRange("maxLaps", maxLaps, 0, std::numeric_limits<int>::max());
}

}  // namespace undercut
