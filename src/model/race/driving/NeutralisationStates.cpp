/*
 * Runs both sides of a neutralisation: the drivers' cars that catch up and queue, and the safety
 * car that leads them. The queue grows from the leader backwards, as a car joins by closing up to
 * one already queued. The safety car goes through its phases from garage to track and back, counts
 * laps and asks for the pit entry when they are done. Once it is pulling in, a queued car or the
 * leader that reaches the pit approach resumes the race. Both sides set their speed through the
 * same neutralisation limiter.
 */
#include "model/race/driving/NeutralisationStates.h"

#include <cmath>
#include <utility>

#include "base/Archive.h"
#include "base/Math.h"
#include "model/database/GameConstants.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/cars/SafetyCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/limiters/CarSpeedLimiters.h"
#include "model/race/limiters/SimpleSpeedLimiters.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/paths/NearbyCars.h"
#include "model/race/session/RaceSession.h"
#include "model/race/steering/CarRaceState.h"
#include "model/race/steering/CarRaceStatePaths.h"
#include "model/race/steering/SteeringParts.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/track/TrackPath.h"
#include "model/race/track/TrackPathUtility.h"
#include "text/TimeFormatting.h"

namespace undercut {

namespace {

// Paces, as shares of the safety car's cruising figure.
constexpr float kWaitingPace = 0.5f;
constexpr float kCruisingPace = 1.0f;
constexpr float kClosingPace = 1.1f;
constexpr float kCatchingUpPace = 1.2f;

// Both the distance for joining the queue and the gap that counts as fully open road.
constexpr float kQueueGapMetres = 50;
constexpr float kSafetyCarNearMetres = 100;
constexpr float kAsideOffset = 0.9f;
constexpr float kMakeRoomSeconds = 1;
// Counted in path points, not metres.
constexpr int kLeaderClosePoints = 10;
constexpr float kPullInLapFraction = 0.7f;

void SetPace(RaceCar& car, float share) {
    // The limiter works in metres per second. With a cruising figure of 100 mph, a share of 1.2
    // asks for 120 mph, about 53.6 m/s.
    car.speedLimiters->GetNeutralisationLimiter().neutralSpeed =
        GameUtility::MphToMetresPerSecond(share * GameConstants::drivingLimitSpeedMph);
}

}  // namespace

void CarDrivingStateNeutralised::OnEnter() {
    UseLimiters({SpeedLimiterId::Corner, SpeedLimiterId::Path, SpeedLimiterId::Neutralisation});
    UseRacingParts();
    queued = false;
    SetPace(*car, kCatchingUpPace);
    car->timeCosts->SetVariant(PaceVariant::Field);
    if (RaceSession::Current().state == SessionState::SafetyCar)
        driverCar->runState->strategy.ConsiderNeutralisedStop();
}

void CarDrivingStateNeutralised::OnExit() {
    // `MeetSafetyCar` may have cleared this, and the next state would otherwise start with
    // overtaking forbidden.
    car->drivingStateMachine->overtakingAllowed = true;
    car->timeCosts->SetVariant(PaceVariant::Own);
}

void CarDrivingStateNeutralised::OnSessionStateChanged(SessionState state) {
    // A change between safety car and stoppage leaves the car in this state, queue place included.
    if (state == SessionState::Running) SwitchTo(DrivingStateId::Racing);
}

bool CarDrivingStateNeutralised::IsLeader() const {
    return RaceSession::Current().GetLeader() == driverCar;
}

void CarDrivingStateNeutralised::Update() {
    // Stays at 1 while no safety car is on the racing line, so an unqueued car then runs at the
    // catching-up pace.
    float openRoad = 1;
    SafetyCar* safetyCar = CurrentRaceCars().GetSafetyCar();
    if (safetyCar && safetyCar->pathTracker->IsOnRacingLine()) {
        openRoad = FollowCarAhead();
        // Comes after `FollowCarAhead`, because who is waved past depends on whether the car has
        // just joined the queue.
        MeetSafetyCar(*safetyCar);
    }
    // With a gap of 25 metres, half the full one, a queued car runs at 0.75 of the cruising figure
    // and one still catching up at 1.15.
    SetPace(*car, queued ? Math::Lerp(kWaitingPace, kCruisingPace, openRoad)
                         : Math::Lerp(kClosingPace, kCatchingUpPace, openRoad));
    if (queued && car->pathTracker->IsOnStraight()) Weave();
}

/// Joins or leaves the queue, and answers how much of a full gap there is to the car ahead.
float CarDrivingStateNeutralised::FollowCarAhead() {
    const NearbyCars& traffic = car->pathTracker->traffic;
    const RaceCar* ahead = traffic.GetNearestAhead();
    // The safety car is no driver's car, so the one right behind it sees open road here and takes
    // its pace from the top of its range.
    if (!ahead || !ahead->AsDriverCar()) return 1;

    const float gap = traffic.GetDistanceTo(*ahead);
    if (gap > 0 && gap < kQueueGapMetres && ahead->drivingStateMachine->IsQueuedBehindSafetyCar()) queued = true;
    // The leader keeps its place however far ahead the next car is. A gap of exactly 50 metres
    // changes nothing for others either.
    if (gap > kQueueGapMetres && !IsLeader()) queued = false;
    return Math::Clamp01(gap / kQueueGapMetres);
}

/// The leader starts the queue; any other car that comes upon the safety car is waved past.
void CarDrivingStateNeutralised::MeetSafetyCar(SafetyCar& safetyCar) {
    const float gap = car->pathTracker->traffic.GetDistanceTo(safetyCar);
    const bool near = gap > 0 && gap < kSafetyCarNearMetres;
    if (near && IsLeader()) queued = true;
    const bool wavedPast = near && !queued;
    if (wavedPast) safetyCar.RequestMakeRoom();
    // Written anew at each call, so the permission lapses as soon as the car is past, out of range
    // or queued.
    car->drivingStateMachine->overtakingAllowed = wavedPast;
}

void CarDrivingStateNeutralised::Weave() {
    car->raceState->GetComponent<CentreNudgePart>().Request(-std::sin(weaveTime) * kAsideOffset);
    // The clock moves only while the car weaves, so the swing resumes on the next straight where
    // it broke off.
    weaveTime += GameClock::GetDeltaTime();
}

void CarDrivingStateNeutralised::OnPathPointReached(const TrackPathPoint& point) {
    // Keeps the recomputation of time costs that the base hook does.
    DriverDrivingState::OnPathPointReached(point);

    RaceSession& session = RaceSession::Current();
    if (session.state != SessionState::SafetyCar || !car->pathTracker->IsOnRacingLine() || !(queued || IsLeader()))
        return;
    // Both conditions are needed: the safety car must be on its way in, and this car must have got
    // as far as the pit approach.
    if (point.index >= session.GetTrackLayouts().pitApproachIndex &&
        Required(CurrentRaceCars().GetSafetyCar()).IsPullingIn()) {
        session.raceControl.ResumeRacing();
    }
}

void CarDrivingStateNeutralised::Serialise(Archive& archive) {
    archive("weaveTime", weaveTime)("queued", queued);
}

void CarDrivingStateSafetyCarOut::OnEnter() {
    UseRacingLimiters();
    UseRacingParts();
    phase = Phase::LeavingGarage;
    lapsDone = 0;
    // With one lap to do, the pit entry is first requested when the timing line is crossed after a
    // counted half lap.
    lapsBeforePullIn = 1;
    pullInRequested = halfLapPassed = false;

    car->ShowView();
    car->SetInTraffic(false);
    car->sessionStateMachine->ChangeStateById(CarSessionStateId::FromGarage);
    SetPace(*car, kCruisingPace);
    car->timeCosts->SetVariant(PaceVariant::Field);
}

void CarDrivingStateSafetyCarOut::OnExit() {
    car->SetInTraffic(true);
}

void CarDrivingStateSafetyCarOut::OnSessionStateEntered(CarSessionStateId state) {
    // The pit lane is entered on the way out and again on the way back; the phase tells the two
    // apart.
    if (state == CarSessionStateId::PitLane && phase == Phase::LeavingGarage) {
        phase = Phase::LeavingPits;
    } else if (state == CarSessionStateId::PitLane && phase == Phase::Leading) {
        phase = Phase::Returning;
        car->raceState->GetComponent<CarRaceStatePaths>().SendToPath(PathId::BoxPathA);
    } else if (state == CarSessionStateId::ToGarage && phase == Phase::Returning) {
        phase = Phase::Done;
        car->HideView();
        SwitchTo(DrivingStateId::SafetyCarParked);
    }
}

void CarDrivingStateSafetyCarOut::Update() {
    if (makeRoomTime > 0) {
        makeRoomTime -= GameClock::GetDeltaTime();
        if (car->pathTracker->IsOnRacingLine()) car->raceState->GetComponent<CentreNudgePart>().Request(kAsideOffset);
    }
    // Once on its way in, the safety car speeds up to draw clear of the queue and no longer waits
    // for the leader.
    if (IsPullingIn()) {
        SetPace(*car, kCatchingUpPace);
    } else if (phase == Phase::Leading) {
        WaitForLeader();
    }
}

void CarDrivingStateSafetyCarOut::WaitForLeader() {
    const DriverCar* leader = FindLeader();
    if (!leader) return;
    const CarPathTracker& tracker = *car->pathTracker;
    const int lead =
        tracker.GetCurrentFollower().nextPointIndex - leader->pathTracker->GetCurrentFollower().nextPointIndex;
    // Wrapping keeps the lead right across the start of the lap: on a path of 200 points, 3 less
    // 198 is -195, which wraps to 5 and counts as close.
    const bool leaderIsClose =
        TrackPathUtility::WrapIndex(lead, tracker.GetCurrentPath().GetPointCount()) < kLeaderClosePoints;
    SetPace(*car, leaderIsClose ? kCruisingPace : kWaitingPace);
}

DriverCar* CarDrivingStateSafetyCarOut::FindLeader() {
    DriverCar* found = nullptr;
    for (DriverCar* candidate : RaceSession::Current().cars) {
        // If no car qualifies, the last one in the list is the answer; null comes back only when
        // the session has no cars.
        found = candidate;
        if (!found->runState->IsHeadingIn() && found->pathTracker->IsOnRacingLine()) break;
    }
    return found;
}

void CarDrivingStateSafetyCarOut::OnPathPointReached(const TrackPathPoint&) {
    if (!car->pathTracker->IsOnRacingLine()) return;
    // The first path point on the racing line ends the way out of the pits and starts the leading
    // phase.
    if (phase == Phase::LeavingPits) phase = Phase::Leading;

    const float lapFraction = car->pathTracker->GetLapFraction(PathId::RacingLine);
    // The upper bound matters for a car that joins the line late in the lap: at 0.95 it gets no
    // half lap, so the crossing that follows does not count.
    if (!halfLapPassed && lapFraction > 0.5f && lapFraction < 0.6f) {
        halfLapPassed = true;
        PullInWhenDue();
    }
}

void CarDrivingStateSafetyCarOut::OnTimingLineCrossed() {
    // Takes the mark and clears it in one step, so each counted lap needs a half-lap mark of its
    // own.
    if (!std::exchange(halfLapPassed, false)) return;
    ++lapsDone;
    PullInWhenDue();
}

void CarDrivingStateSafetyCarOut::PullInWhenDue() {
    if (lapsDone >= lapsBeforePullIn && !pullInRequested) {
        // If the path is refused the flag stays false, and the next half lap or line crossing asks
        // again.
        pullInRequested = car->raceState->GetComponent<CarRaceStatePaths>().SendToPath(PathId::PitEntry);
    }
}

void CarDrivingStateSafetyCarOut::RequestMakeRoom() {
    // Sets the time afresh rather than adding to it, so repeated requests keep the car aside until
    // one second after the last.
    makeRoomTime = kMakeRoomSeconds;
}

bool CarDrivingStateSafetyCarOut::IsPullingIn() const {
    if (!pullInRequested) return false;
    const CarPathTracker& tracker = *car->pathTracker;
    // A request alone is not enough: on the racing line, the car must also be beyond 0.7 of a lap
    // whose half-way mark it has passed. Off the line it is already going in.
    return !tracker.IsOnRacingLine() ||
           (halfLapPassed && tracker.GetLapFraction(PathId::RacingLine) > kPullInLapFraction);
}

void CarDrivingStateSafetyCarOut::Serialise(Archive& archive) {
    archive.Enum("phase", phase, Phase::Done);
    archive("lapsDone", lapsDone)("lapsBeforePullIn", lapsBeforePullIn)("pullInRequested", pullInRequested);
    archive("halfLapPassed", halfLapPassed)("makeRoomTime", makeRoomTime);
}

void CarDrivingStateSafetyCarParked::OnEnter() {
    UseLimiters({});
    UseParts({});
    car->sessionStateMachine->ChangeStateById(CarSessionStateId::Idle);
}

}  // namespace undercut
