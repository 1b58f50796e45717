/*
 * Plans how many mistakes each equal slice of race progress may hold, and spends them on cars that
 * are in a fight. Prepare fills the slots, Tick looks up the slice for the current progress, and
 * TryTrigger switches one random qualifying car to the state named in the rules. The two schedules
 * differ only in the rules they pass in, and each keeps its own slots, timer and used cars. Until
 * Prepare has run the slots hold zeros, so Tick starts nothing.
 */
#include "model/race/control/EventSchedule.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "model/game/GameClock.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/weather/SessionWeather.h"

#include <algorithm>

namespace undercut {

namespace {

constexpr float kEventCheckInterval = 0.25f;  // Seconds, as are the next two.
constexpr float kPauseAfterEvent = 10;
constexpr float kFightingGap = 2.5f;
constexpr float kSlipperyWater = 0.05f;

bool IsFightingGap(float gap) {
    return gap > 0 && gap < kFightingGap;
}

}  // namespace

EventSchedule::EventSchedule(Rules scheduleRules) : slots(scheduleRules.sliceCount), rules(scheduleRules) {}

BattleEventSchedule::BattleEventSchedule()
    : EventSchedule(
          {.sliceCount = 12, .maxRandomEvents = 4, .sparesTeammates = false, .state = DrivingStateId::Battle}) {}

TeammateEventSchedule::TeammateEventSchedule()
    : EventSchedule({.sliceCount = 10, .maxRandomEvents = 2, .sparesTeammates = true, .state = DrivingStateId::Spin}) {}

void EventSchedule::Prepare() {
    slots.assign(rules.sliceCount, 0);
    ClearLists();
    // Wet slices get their events on top of the random ones below, and both kinds may land in the
    // same slice.
    PlanWetSlices();
    for (int count = RandomUtil::RangeInclusive(0, rules.maxRandomEvents); count > 0; --count)
        ++slots.at(RandomUtil::Range(0, rules.sliceCount));
    checkTimer = 0;
}

void EventSchedule::PlanWetSlices() {
    struct WetSlice {
        float water;
        int index;
    };
    const SessionWeather& weather = *RaceSession::Current().weather;
    std::vector<WetSlice> wetSlices;
    for (int i = 0; i < rules.sliceCount; ++i) {
        // The curve is read at the start of the slice: with 12 slices, slice 3 is judged by the
        // water at 3 / 12 = 0.25.
        const float water = weather.EvaluateFirstCurve(static_cast<float>(i) / static_cast<float>(rules.sliceCount));
        if (water > kSlipperyWater) wetSlices.push_back({water, i});
    }
    if (wetSlices.empty()) return;

    // The wettest slices come first, so the one or two events go there; equal slices stay in race
    // order.
    std::ranges::stable_sort(wetSlices, std::greater{}, &WetSlice::water);
    const int count = std::min(RandomUtil::RangeInclusive(1, 2), Count(wetSlices));
    for (int i = 0; i < count; ++i) ++slots[wetSlices[i].index];
}

void EventSchedule::Tick() {
    checkTimer -= GameClock::GetDeltaTime();
    if (checkTimer > 0) return;
    checkTimer = kEventCheckInterval;

    RaceSession& session = RaceSession::Current();
    const int slice = Math::FloorToInt(session.GetProgress() * static_cast<float>(rules.sliceCount));
    // At progress 1 the slice equals the slot count, hence the range check. TryTrigger comes last
    // because it acts on a car. If it finds none, the event stays in the slot and is tried again
    // after a quarter of a second, until the slice is over.
    if (session.IsRace() && slice >= 0 && slice < Count(slots) && slots[slice] > 0 && TryTrigger()) {
        --slots[slice];
        checkTimer = kPauseAfterEvent;
    }
}

bool EventSchedule::TryTrigger() {
    std::vector<DriverCar*> candidates;
    for (DriverCar* car : RaceSession::Current().cars) {
        if (Qualifies(*car)) candidates.push_back(car);
    }
    if (candidates.empty()) return false;

    DriverCar* chosen = candidates[RandomUtil::Range(0, Count(candidates))];
    usedCars.emplace_back(chosen);
    chosen->drivingStateMachine->SwitchTo(rules.state);
    return true;
}

bool EventSchedule::Qualifies(const DriverCar& car) const {
    const bool inFight = IsFightingGap(car.lapTiming->gapAhead) && IsFightingGap(car.lapTiming->gapBehind);
    if (!inFight || !car.drivingStateMachine->IsState(DrivingStateId::Racing) || !car.pathTracker->IsInCorner() ||
        HasHadEvent(&car))
        return false;
    // The team-mate counts only if this same schedule has already used that car; the other
    // schedule has a list of its own.
    return !rules.sparesTeammates || !HasHadEvent(IncidentControl::GetTeammateCar(car)) || RandomUtil::Chance();
}

bool EventSchedule::HasHadEvent(const DriverCar* car) const {
    return Contains(usedCars, car);
}

void EventSchedule::ClearLists() {
    usedCars.clear();
}

void EventSchedule::Serialise(Archive& archive) {
    // The rules are not saved, since the constructors set them.
    archive("slots", slots)("checkTimer", checkTimer)("usedCars", usedCars);
}

}  // namespace undercut
