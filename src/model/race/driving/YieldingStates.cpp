/*
 * Makes a car give way, either to a faster one about to lap it or to a teammate under a team
 * order. Each state has a static test that the racing states poll to enter it, and that the state
 * itself polls again before it lets go. Both give up holding position on entry and take it back on
 * exit, so each entry needs its exit. The timers run on game time, while the message interval uses
 * the car's session time.
 */
#include "model/race/driving/YieldingStates.h"

#include <algorithm>
#include <utility>

#include "base/Archive.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/messages/RaceMessageKind.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/timing/TimingPoint.h"

namespace undercut {

namespace {

constexpr float kBlueFlagGapSeconds = 2;
constexpr float kBlueFlagHoldSeconds = 5;
constexpr float kBlueFlagMessageSeconds = 20;
constexpr float kTeamOrderHoldSeconds = 10;

// Looks from the faster car's side: its tracker must see the other car on the same line and at a
// positive distance, that is, ahead. It must also have completed more laps and be moving faster at
// this moment.
bool IsAboutToLap(const DriverCar& faster, const DriverCar& car) {
    if (car.lapTiming->GetLapCount() >= faster.lapTiming->GetLapCount() || car.speed >= faster.speed) return false;
    const CarPathTracker& tracker = *faster.pathTracker;
    RaceSession& session = RaceSession::Current();
    if (!tracker.IsOnRacingLine() || !tracker.traffic.IsOnSameLine(car) || tracker.traffic.GetDistanceTo(car) <= 0 ||
        session.finished)
        return false;
    // The gap is taken at the last path point the faster car reached. A gap of 1.6 seconds raises
    // the flag and 2.5 does not, unless the slower car has a flagged component, when any gap will
    // do.
    const TimingPoint& point = session.GetTimingPoint(tracker.GetCurrentFollower().lastPointIndex);
    return point.GetTimeGap(faster, car) < kBlueFlagGapSeconds || car.timeCosts->anyComponentFlagged;
}

}  // namespace

bool CarDrivingStateBlueFlag::ShouldEnter(const DriverCar& car) {
    if (!car.pathTracker->IsOnRacingLine() || !RaceSession::Current().IsRace()) return false;
    // Cars without a DriverCar are skipped, so a safety car nearby raises no blue flag.
    return std::ranges::any_of(car.pathTracker->traffic.GetCars(), [&](const Ref<RaceCar>& near) {
        const DriverCar* other = near->AsDriverCar();
        return other && IsAboutToLap(*other, car);
    });
}

void CarDrivingStateBlueFlag::OnEnter() {
    UseRacingLimiters();
    UseRacingParts({RaceStatePartId::GiveWay});
    SetHoldsPosition(false);
    car->SetInTraffic(false);
    clearTime = 0;

    const float now = driverCar->lapTiming->sessionTime;
    // The exchange stores the time on every entry, even a silent one, so the 20 seconds count from
    // the last entry and not from the last message. After a message at 100, entries at 115 and 130
    // stay silent, and one at 151 posts again.
    if (now - std::exchange(lastMessageTime, now) > kBlueFlagMessageSeconds)
        PostRaceMessage(RaceMessageKind::BlueFlag, *driverCar);
}

void CarDrivingStateBlueFlag::OnExit() {
    SetHoldsPosition(true);
    car->SetInTraffic(true);
}

// Another car about to lap restarts the wait, so 5 unbroken clear seconds are needed before racing
// resumes. A flagged component skips that wait: the car goes straight to limping once nobody is
// about to lap it.
void CarDrivingStateBlueFlag::Update() {
    clearTime += GameClock::GetDeltaTime();
    if (ShouldEnter(*driverCar)) {
        clearTime = 0;
    } else if (car->timeCosts->anyComponentFlagged) {
        SwitchTo(DrivingStateId::SlowCar);
    } else if (clearTime > kBlueFlagHoldSeconds) {
        SwitchTo(DrivingStateId::Racing);
    }
}

void CarDrivingStateBlueFlag::Serialise(Archive& archive) {
    archive("lastMessageTime", lastMessageTime)("clearTime", clearTime);
}

// The teammate must be the nearest car behind and actually held up by this one. A rival between
// the two keeps the order from taking effect.
bool CarDrivingStateLetTeammatePass::ShouldEnter(const DriverCar& car) {
    if (car.runState->GetTeamOrder() != TeamOrder::LetTeammatePass) return false;
    if (!car.pathTracker->IsOnRacingLine() || !RaceSession::Current().IsRace()) return false;
    const RaceCar* behind = car.pathTracker->traffic.GetNearestBehind();
    const DriverCar* other = behind ? behind->AsDriverCar() : nullptr;
    return other && other->IsTeammateOf(car) && other->pathTracker->traffic.IsBlockedBy(car);
}

void CarDrivingStateLetTeammatePass::OnEnter() {
    UseRacingLimiters();
    UseRacingParts({RaceStatePartId::GiveWay});
    SetHoldsPosition(false);
    timeLeft = kTeamOrderHoldSeconds;
}

void CarDrivingStateLetTeammatePass::OnExit() {
    SetHoldsPosition(true);
    // A teammate is taken for granted here and in Update; ShouldEnter passes only when one is
    // right behind.
    const DriverCar& teammate = Required(CurrentRaceCars().FindTeammateCar(*driverCar));
    const bool sameLap = teammate.lapTiming->GetLapCount() == driverCar->lapTiming->GetLapCount();
    // The running order is sorted only once a second and may not show the swap yet.
    const bool passed =
        teammate.GetPosition() < driverCar->GetPosition() || car->pathTracker->traffic.IsAhead(teammate);
    // Leaving the state doesn't prove that the swap happened, as time may have run out, so the
    // message needs a completed pass on the same lap.
    if (sameLap && passed) PostRaceMessage(RaceMessageKind::LetTeammatePass, *driverCar);
}

void CarDrivingStateLetTeammatePass::Update() {
    timeLeft -= GameClock::GetDeltaTime();
    const DriverCar& teammate = Required(CurrentRaceCars().FindTeammateCar(*driverCar));
    // The 10 seconds are no upper limit: a teammate who is still held up after 12 keeps the car
    // yielding. Once ahead, the teammate ends it at once.
    if (car->pathTracker->traffic.IsAhead(teammate) || (timeLeft < 0 && !ShouldEnter(*driverCar)))
        SwitchTo(DrivingStateId::Racing);
}

void CarDrivingStateLetTeammatePass::Serialise(Archive& archive) {
    archive("timeLeft", timeLeft);
}

}  // namespace undercut
