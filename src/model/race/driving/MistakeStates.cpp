/*
 * Plays out three driver mistakes: running wide, spinning and losing pace after a fight. Entry
 * gives up the position, picks the limiters and posts a race message; `Update` counts time down or
 * up and then calls `Recover`. As these states ignore changes of the session, `Recover` checks for
 * a neutralisation itself. The shared exit hook restores what the entries changed on the car, so a
 * new mistake state that overrides it must call it too.
 */
#include "model/race/driving/MistakeStates.h"

#include "base/Archive.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/limiters/CarSpeedLimiters.h"
#include "model/race/limiters/SimpleSpeedLimiters.h"
#include "model/race/messages/RaceMessageKind.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/steering/CarRaceState.h"
#include "model/race/steering/SteeringParts.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

namespace {

constexpr float kRunWideSeconds = 2;
constexpr float kWidestRunWideOffset = 0.9f;
constexpr float kSpinStandSeconds = 2;
constexpr float kClearRoadSeconds = 5;
constexpr float kBattleSpeedShare = 0.9f;

}  // namespace

void MistakeDrivingState::OnExit() {
    SetHoldsPosition(true);
    // Spin and Battle take the car out of traffic on entry; for a car that ran wide this changes
    // nothing on that account.
    car->SetInTraffic(true);
}

void MistakeDrivingState::Recover(DrivingStateId next) {
    SwitchTo(RaceSession::Current().IsFullyNeutralised() ? DrivingStateId::Neutralised : next);
}

void CarDrivingStateRunWide::OnEnter() {
    UseLimiters({SpeedLimiterId::Corner, SpeedLimiterId::Traffic, SpeedLimiterId::Path, SpeedLimiterId::Tyre});
    UseParts({RaceStatePartId::RunWideTarget});
    SetHoldsPosition(false);
    // Kept from entry, because the car turns with the steering afterwards and its current
    // direction would no longer show where it was going.
    heading = car->transformState.GetForward();
    runTime = 0;
    PostRaceMessage(RaceMessageKind::RanWide, *driverCar);
}

void CarDrivingStateRunWide::Update() {
    // The car keeps its direction while the road turns away under it.
    const float ahead =
        car->pathTracker->GetCurrentFollower().GetLateralOffset(car->transformState.GetPosition() + heading);
    // The target stays within the limits on either side: an offset of 1.3 becomes 0.9.
    car->raceState->GetComponent<RunWideTargetPart>().SetTarget(
        Math::Clamp(ahead, -kWidestRunWideOffset, kWidestRunWideOffset));

    runTime += GameClock::GetDeltaTime();
    // The previous id is still the state from before the mistake, as it changes only on a switch.
    if (runTime > kRunWideSeconds) Recover(car->drivingStateMachine->GetPreviousId());
}

void CarDrivingStateRunWide::Serialise(Archive& archive) {
    archive("runTime", runTime)("heading", heading);
}

void CarDrivingStateSpin::OnEnter() {
    UseLimiters({SpeedLimiterId::Corner, SpeedLimiterId::Path, SpeedLimiterId::Stop});
    UseParts({RaceStatePartId::Paths});
    SetHoldsPosition(false);
    car->SetInTraffic(false);
    stopped = false;
    standTime = kSpinStandSeconds;
    entrySpeed = car->speed;
    PostRaceMessage(RaceMessageKind::Spin, *driverCar);
}

void CarDrivingStateSpin::Update() {
    // The standing time runs down only while the car is at rest, so a long slide does not use it
    // up.
    if (!stopped && car->IsStationary()) {
        standTime -= GameClock::GetDeltaTime();
        stopped = standTime <= 0;
        // Releases the car once its time is up. From then on this block is skipped, and the car
        // may move while it waits for a gap.
        car->speedLimiters->SetEnabled(SpeedLimiterId::Stop, !stopped);
    }
    if (stopped && CanRejoin()) Recover(DrivingStateId::Racing);
}

bool CarDrivingStateSpin::CanRejoin() const {
    const DriverCar* follower = driverCar->carBehind;
    const bool isLastRunning = !follower || follower->drivingStateMachine->IsInRetirementStates();
    if (isLastRunning || RaceSession::Current().IsFullyNeutralised()) return true;
    // A car close behind settles the matter alone, and the timing gap is not asked: it must be in
    // traffic and slower than this car.
    if (const RaceCar* behind = car->pathTracker->traffic.GetNearestBehind())
        return behind->inTraffic && behind->speed < car->speed;
    // With no car near, a gap of 4 seconds means waiting and one of 6 means going.
    return driverCar->lapTiming->gapBehind > kClearRoadSeconds;
}

float CarDrivingStateSpin::GetSpinProgress() const {
    // From an entry speed of 60, a speed of 15 gives 0.75. The stopped case is fixed at 1 because
    // progress would fall again as the car pulls away.
    return stopped ? 1 : Math::InverseLerp(entrySpeed, 0, car->speed);
}

void CarDrivingStateSpin::Serialise(Archive& archive) {
    archive("stopped", stopped)("standTime", standTime)("entrySpeed", entrySpeed);
}

void CarDrivingStateBattle::OnEnter() {
    UseLimiters({SpeedLimiterId::Corner, SpeedLimiterId::Path, SpeedLimiterId::SpeedCap});
    UseParts({RaceStatePartId::Paths});
    SetHoldsPosition(false);
    car->SetInTraffic(false);
    timeLeft = RandomUtil::RangeFloat(5, 10);
    // Taken once from the entry speed, so the cap does not shrink further as the car slows: 70
    // gives 63 throughout.
    car->speedLimiters->GetSpeedCapLimiter().SetCap(kBattleSpeedShare * car->speed);
    PostRaceMessage(RaceMessageKind::LostPace, *driverCar);
}

void CarDrivingStateBattle::Update() {
    timeLeft -= GameClock::GetDeltaTime();
    if (timeLeft <= 0) Recover(DrivingStateId::Racing);
}

void CarDrivingStateBattle::Serialise(Archive& archive) {
    archive("timeLeft", timeLeft);
}

}  // namespace undercut
