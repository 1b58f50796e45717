/*
 * Wears the car down during a race and breaks it when almost nothing is left. Tick adds up the
 * steady wear of a turned-up engine and the occasional wear event, ApplyWear takes the sum off and
 * switches a broken car to its damaged state, and UpdateCost turns that state into lost time. Bind
 * has to come first, as the other steps rely on the owner and on whether it is the player's car.
 */
#include "model/race/costs/CarConditionTimeCost.h"

#include "base/Archive.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "model/car/Car.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tuning/DesignData.h"

#include <algorithm>

namespace undercut {

namespace {

constexpr int kWearEventsPerRace = 5;
constexpr float kWearEventDelay = 20;         // Seconds after the lap on which it falls due.
constexpr float kOvertakeWearRate = 0.0001f;  // Per second in the two thirsty engine modes.
constexpr float kBreakingCondition = 0.01f;

}  // namespace

void CarConditionTimeCost::Bind(DriverCar& car) {
    CarTimeCostBase::Bind(car);
    playerTeam = car.IsPlayerCar();
    if (playerTeam) condition = startCondition = GetWorkshopCondition();
}

void CarConditionTimeCost::OnSessionStart() {
    // The player's cars keep the condition they have, which Bind set; rivals start afresh from the
    // workshop value.
    if (!playerTeam) condition = GetWorkshopCondition();
    repairAmount = RandomUtil::RangeFloat(0.4f, 0.6f);
    total = 0;
}

void CarConditionTimeCost::UpdateCost() {
    flagged = false;
    total = owner->drivingStateMachine->IsInDamagedState() ? GetSettings().CarCondition.CarFailureTimeCost : 0;
}

void CarConditionTimeCost::Tick(float seconds) {
    const RaceSession& session = RaceSession::Current();
    // A car that has taken the flag, or is out already, has nothing more to lose.
    if (!session.IsRace() || owner->lapTiming->finished || owner->drivingStateMachine->IsCrashedOrStopped()) return;

    // Relies on the order of FuelMode: Overtake and whatever comes before it count as turned up.
    const bool engineTurnedUp = owner->timeCosts->fuel.mode <= FuelMode::Overtake;
    float wear = playerTeam && engineTurnedUp ? seconds * kOvertakeWearRate : 0;

    // In a race of 50 laps the events fall due at laps 0, 10, 20, 30 and 40, and each waits until
    // the lap count is above that number.
    const int dueLap =
        Math::RoundToInt(static_cast<float>(session.totalLaps) / kWearEventsPerRace * static_cast<float>(wearEvents));
    if (dueLap < owner->lapTiming->GetLapCount()) {
        wearTimer += seconds;
        if (wearTimer > kWearEventDelay) {
            ++wearEvents;
            // A start between -5 and 5 makes the next event come 15 to 25 seconds after it falls
            // due.
            wearTimer = RandomUtil::RangeFloat(-5, 5);
            wear += DrawWearEvent();
        }
    }
    ApplyWear(wear);
}

float CarConditionTimeCost::DrawWearEvent() const {
    float worst = 0.2f;
    // The debut is tested first, so its lower ceiling holds in every engine mode.
    if (playerTeam && RaceSession::Current().IsFirstRaceOfCareer())
        worst = 0.08f;
    else if (playerTeam && owner->timeCosts->fuel.mode == FuelMode::Low)
        worst = 0.15f;
    return RandomUtil::RangeFloat(0, worst);
}

void CarConditionTimeCost::ApplyWear(float wear) {
    // A condition of 0.05 with wear of 0.045 leaves 0.005 and breaks the car. The test for more
    // than 0 keeps a broken car from being switched again.
    if (condition > 0 && condition - wear < kBreakingCondition) {
        condition = 0;
        flagged = true;
        owner->drivingStateMachine->SwitchTo(DrivingStateId::Damaged);
    }
    condition = Math::Clamp01(condition - wear);
}

void CarConditionTimeCost::Repair() {
    condition = GetRepairedCondition();
}

float CarConditionTimeCost::GetRepairedCondition() const {
    // A repair never lifts the car above its workshop value: 0.5 plus 0.45 is cut to 0.8 if that
    // is the workshop's figure.
    return std::min(GetWorkshopCondition(), Math::Clamp01(condition + repairAmount));
}

float CarConditionTimeCost::GetWorkshopCondition() const {
    return static_cast<float>(owner->teamCar->GetAverageCondition()) / 100;
}

bool CarConditionTimeCost::NeedsService() const {
    constexpr float kAverageWearEvent = 0.1f;
    // After two events three are still to come, so anything below 0.3 needs service; after five
    // the answer is no.
    return condition < kAverageWearEvent * static_cast<float>(kWearEventsPerRace - wearEvents);
}

int CarConditionTimeCost::GetConditionBand(float value) {
    constexpr std::array kBandFloors{0.75f, 0.5f, 0.25f, 0.2f, 0.1f};
    // A value of 0.6 lies below one floor and gives band 1, and 0.05 gives band 5. A value equal
    // to a floor stays in the better band.
    return static_cast<int>(std::ranges::count_if(kBandFloors, [value](float floor) { return value < floor; }));
}

void CarConditionTimeCost::Serialise(Archive& archive) {
    CarTimeCostBase::Serialise(archive);
    archive("condition", condition)("startCondition", startCondition)("wearEvents", wearEvents);
    archive("repairAmount", repairAmount)("wearTimer", wearTimer)("playerTeam", playerTeam);
}

}  // namespace undercut
