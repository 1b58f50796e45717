/*
 * Keeps a car's place on one of nine track paths and reports the points it passes. Advance handles
 * at most one passed point before the car moves; UpdateProjection follows once it has moved. A
 * passed point goes through OnPointReached to timing, to the car's own callbacks and, at the end
 * of a path, to OnPathEnd, which may switch path through SelectPath. While a driver car is on the
 * pit paths, the racing-line follower and nextUntimedPoint carry on its timing, so that laps and
 * splits are still recorded.
 */
#include "model/race/paths/CarPathTracker.h"

#include <algorithm>
#include <utility>

#include "base/Archive.h"
#include "base/Math.h"
#include "base/Service.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarIncidentLimits.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarPresenter.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/driving/RetirementStates.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/RaceMessageKind.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/track/TrackPath.h"
#include "model/race/track/TrackPathPoint.h"
#include "model/race/track/TrackPathUtility.h"

namespace undercut {

CarPathTracker::CarPathTracker(RaceCar& owner) : traffic(owner), car(owner) {
    for (int id = 0; id < kPathCount; ++id) followers[id] = PathFollower(owner, static_cast<PathId>(id));
}

void CarPathTracker::Advance() {
    segmentDistance += car->speed * GameClock::GetDeltaTime();
    traffic.UpdateDistances();
    UpdatePointProgress();
    // Comes last because UpdatePointProgress may just have changed the path; on the racing line,
    // points are recorded by OnPointReached instead.
    if (!IsOnRacingLine()) FollowRacingLineFromPits();
}

void CarPathTracker::UpdateProjection() {
    Follower(pathId).UpdateProjection(car->transformState.GetPosition());
}

void CarPathTracker::SelectPath(PathId id) {
    const PathId previous = std::exchange(pathId, id);
    // Leaving the racing line starts a run of points still to be timed. A car turning into the pit
    // entry owes them from the next point it had not reached; one put on any other path, such as a
    // garage path, owes them from the pit entry onwards.
    if (previous == PathId::RacingLine && id != previous) {
        const int pitEntryIndex = RaceSession::Current().GetTrackLayouts().pitEntryIndex;
        nextUntimedPoint = id == PathId::PitEntry ? GetFollower(previous).nextPointIndex : pitEntryIndex;
    }

    PathFollower& follower = Follower(id);
    if (previous == PathId::PitExit && id == PathId::RacingLine && follower.nextPointIndex == nextUntimedPoint) {
        // The follower has kept up through the pit lane, so no point is timed twice or left out.
        nextUntimedPoint = kUnset;
    } else {
        follower.Relocate(car->transformState.GetPosition());
    }

    // FindNextCornerMarker looks beyond the next point, so a marker that is itself the next point
    // has to be taken here.
    if (GetNextPoint().kind == PathPointKind::CornerMarker) {
        nextCornerIndex = follower.nextPointIndex;
    } else {
        FindNextCornerMarker();
    }
    // The projection must precede Rebuild, which measures the neighbours from it. Both read the
    // follower of the new path, which is why pathId was changed first.
    UpdateProjection();
    traffic.Rebuild();
    car->OnPathSelected();
}

void CarPathTracker::EnterPitLane() {
    if (DriverCar* driverCar = car->AsDriverCar()) {
        if (!RaceSession::Current().IsRace()) driverCar->lapTiming->MarkInLap();
        if (driverCar->lapTiming->HasLaps()) PostRaceMessage(RaceMessageKind::EnteredPits, *driverCar);
    }
    SelectPath(PathId::PitEntry);
}

void CarPathTracker::Retire() {
    DriverCar* driverCar = car->AsDriverCar();
    if (!driverCar) return;
    // Race control can refuse the incident; the car then stays on its path and has its status
    // cleared.
    if (RaceSession::Current().raceControl.incidentControl.TryConsumeIncident(*driverCar, true)) {
        driverCar->incidentLimits->ResetKind(RiskKind::Incident);
        SelectPath(PathId::Retirement);
        driverCar->drivingStateMachine->SwitchTo(DrivingStateId::Crash);
    } else {
        driverCar->runState->ClearStatus();
    }
}

// Has to be called before the Retirement path is selected, because SelectPath locates the car on
// whichever exit path is set by then.
void CarPathTracker::SetRetirementPath(int index) {
    Follower(PathId::Retirement).SetExitPath(index);
}

void CarPathTracker::UpdatePointProgress() {
    const TrackPathPoint& point = GetNextPoint();
    if (!PathFollower::HasPassed(point, car->transformState.GetPosition())) return;

    // Held before OnPointReached, which may change pathId: the step belongs to the path whose
    // point was passed, not to the one just selected.
    PathFollower& follower = Follower(pathId);
    traffic.Rebuild();
    OnPointReached(point);
    follower.StepToNextPoint();
}

void CarPathTracker::OnPointReached(const TrackPathPoint& point) {
    if (IsOnRacingLine()) RecordTimingPoint(point);
    car->OnPathPointReached(point);
    // Must run before OnPathEnd. The next point is still the marker just reached, so the search
    // starts from there; if the path then changes, SelectPath finds the marker on the new one.
    if (point.kind == PathPointKind::CornerMarker) FindNextCornerMarker();
    if (&point == GetCurrentPath().GetLastPoint()) OnPathEnd();
    if (point.straight && point.straight->startIndex == point.index) car->OnStraightEntered(*point.straight);
    if (point.corner && point.corner->entryIndex == point.index) car->OnCornerEntered(*point.corner);
    segmentDistance = 0;
}

void CarPathTracker::OnPathEnd() {
    DriverCar* driverCar = car->AsDriverCar();
    switch (pathId) {
        case PathId::PitLane: SelectPath(PathId::PitExit); break;
        case PathId::PitEntry:
            // The stop runs from the end of the entry path to the end of the exit path, where
            // EndPitStop closes it.
            if (driverCar) driverCar->lapTiming->BeginPitStop();
            [[fallthrough]];
        case PathId::GaragePathB:
        case PathId::BoxPathB: car->sessionStateMachine->ChangeStateById(CarSessionStateId::PitLane); break;
        case PathId::PitExit:
            if (driverCar) {
                driverCar->lapTiming->EndPitStop();
                driverCar->runState->OnPitExit();
                if (!RaceSession::Current().IsRace()) driverCar->lapTiming->MarkOutLap();
            }
            car->sessionStateMachine->ChangeStateById(CarSessionStateId::OnTrack);
            break;
        case PathId::Retirement:
            car->drivingStateMachine->GetState<CarDrivingStateCrash>().OnExitPathEnd();
            car->moving = false;
            break;
        case PathId::RacingLine:
        case PathId::GaragePathA:
        case PathId::BoxPathA: break;
    }
}

void CarPathTracker::FindNextCornerMarker() {
    const TrackPathPoint* marker = GetCurrentPath().FindNextPointOfKind(&GetNextPoint(), PathPointKind::CornerMarker);
    nextCornerIndex = marker ? marker->index : kUnset;
}

// The start line lies beside the pit lane, so a car in the pits must still be timed along the racing line.
void CarPathTracker::FollowRacingLineFromPits() {
    const RaceSession& session = RaceSession::Current();
    if (!car->moving || !car->AsDriverCar() || car->drivingStateMachine->IsInRetirementStates()) return;
    // Outside a race nothing is recorded until the car is on the pit exit; the points owed by then
    // are made up in one call.
    if (!session.IsRace() && pathId != PathId::PitExit) return;

    const TrackLayouts& layouts = session.GetTrackLayouts();
    PathFollower& line = Follower(PathId::RacingLine);
    // Searching from pit entry to pit exit alone keeps the car from being matched to another
    // stretch of track that runs close by.
    line.RelocateWithin(car->transformState.GetPosition(), layouts.pitEntryIndex, layouts.pitExitIndex);
    line.UpdateProjection(car->transformState.GetPosition());
    RecordTimingPointsUpTo(line.nextPointIndex);
}

void CarPathTracker::RecordTimingPointsUpTo(int endIndex) {
    const TrackPath& line = GetPath(PathId::RacingLine);
    // With 100 points, nextUntimedPoint at 95 and an end of 3, 8 are due: 95 to 99, then 0 to 2.
    // An end of 94 gives 99, more than half a lap, so it counts as a step back and nothing is
    // timed twice.
    const int due = TrackPathUtility::WrapIndex(endIndex - nextUntimedPoint, line.GetPointCount());
    if (due > line.GetPointCount() / 2) return;  // Already timed beyond it.
    for (; nextUntimedPoint != endIndex; nextUntimedPoint = line.StepIndex(nextUntimedPoint + 1)) {
        RecordTimingPoint(line.GetPoint(nextUntimedPoint));
    }
}

void CarPathTracker::RecordTimingPoint(const TrackPathPoint& point) {
    const bool isTimingLine = point.kind == PathPointKind::TimingLine;
    // Point 0 completes a lap, while a timing line elsewhere records splits. Cars without a driver
    // skip both but still hear OnTimingLineCrossed.
    const bool isStartLine = isTimingLine && point.index == 0;
    if (DriverCar* driverCar = car->AsDriverCar()) {
        if (point.speedTrap) driverCar->speedTrapSpeed = driverCar->speed;
        driverCar->lapTiming->OnRacingLinePoint(point.index);
        if (isStartLine) {
            driverCar->lapTiming->CompleteLap();
            if (auto* presenter = Service<RaceCarPresenter>::Find()) presenter->PlayLapSound();
        } else if (isTimingLine) {
            driverCar->lapTiming->RecordSplits();
        }
    }
    if (isStartLine) car->OnTimingLineCrossed();
}

bool CarPathTracker::IsOnPitPath() const {
    // Relies on the order of PathId: a pit path with a value outside this range would not be
    // recognised.
    return pathId >= PathId::PitLane && pathId <= PathId::GaragePathB;
}

bool CarPathTracker::IsMergingOntoRacingLine() const {
    if (pathId != PathId::Retirement) return pathId == PathId::PitExit;
    // A retiring car still counts as a hazard to cars on the racing line until its incident has
    // been reported.
    return !car->drivingStateMachine->GetState<CarDrivingStateCrash>().IsIncidentReported();
}

const TrackPathPoint& CarPathTracker::GetLastPoint() const {
    return GetCurrentPath().GetPoint(GetCurrentFollower().lastPointIndex);
}

const TrackPathPoint& CarPathTracker::GetNextPoint() const {
    return GetCurrentPath().GetPoint(GetCurrentFollower().nextPointIndex);
}

const TrackPathPoint* CarPathTracker::GetNextCornerPoint() const {
    return nextCornerIndex == kUnset ? nullptr : &GetCurrentPath().GetPoint(nextCornerIndex);
}

const TrackCorner* CarPathTracker::GetCurrentCorner() const {
    return GetLastPoint().corner;
}

float CarPathTracker::GetCornerValue() const {
    return GetLastPoint().GetCornerValue();
}

bool CarPathTracker::HasLongStraightAhead() const {
    return GetLastPoint().HasLongStraightAhead();
}

bool CarPathTracker::IsWithinLongStraight() const {
    return GetLastPoint().IsWithinLongStraight();
}

const TrackStraight* CarPathTracker::GetCurrentStraight() const {
    return GetLastPoint().straight;
}

float CarPathTracker::GetWidthFraction(float metres) const {
    return metres / (2 * GetCurrentPath().halfWidth);
}

float CarPathTracker::GetDistanceAlong(PathId id) const {
    const PathFollower& follower = GetFollower(id);
    const float distance = follower.projection.distance;
    const TrackPath& path = follower.GetPath();
    if (path.IsOpen()) return std::max(distance, 0.0f);

    // Around the start line the projection and the points passed can disagree about the lap; the points decide.
    const bool readsLate = distance > path.lineA.length / 2;
    // On a 5000 m lap, a car that has just passed point 0 but projects to 4998 is given 0; one
    // still approaching point 0 but projecting to 3 is given 5000. Without this, progress would
    // jump by almost a lap.
    if (follower.lastPointIndex == 0 && readsLate) return 0;
    if (follower.nextPointIndex == 0 && !readsLate) return path.lineA.length;
    return std::max(distance, 0.0f);
}

float CarPathTracker::GetLapFraction(PathId id) const {
    return Math::Clamp01(GetDistanceAlong(id) / GetPath(id).lineA.length);
}

float CarPathTracker::GetProgressWith(float lapFraction) const {
    const DriverCar* driverCar = car->AsDriverCar();
    if (!driverCar) return 0;
    const int totalLaps = RaceSession::Current().totalLaps;
    // Two laps done and half of the third give 2.5 / 50 = 0.05 in a 50-lap race. Laps are capped
    // but the fraction is still added, so the result can pass 1; GetRaceProgress clamps it and
    // GetRaceProgressByPoints does not.
    const int laps = std::min(driverCar->lapTiming->GetLapCount(), totalLaps);
    return (static_cast<float>(laps) + (driverCar->lapTiming->started ? lapFraction : 0)) /
           static_cast<float>(totalLaps);
}

float CarPathTracker::GetRaceProgress() const {
    return Math::Clamp01(GetProgressWith(GetLapFraction(PathId::RacingLine)));
}

float CarPathTracker::GetRaceProgressByPoints() const {
    const PathFollower& line = GetFollower(PathId::RacingLine);
    return GetProgressWith(static_cast<float>(line.nextPointIndex) /
                           static_cast<float>(line.GetPath().GetPointCount()));
}

void CarPathTracker::Serialise(Archive& archive) {
    archive("followers", followers).Enum("pathId", pathId, PathId::Retirement)("nextCornerIndex", nextCornerIndex);
    archive("nextUntimedPoint", nextUntimedPoint).Finite("segmentDistance", segmentDistance)("traffic", traffic);
}

}  // namespace undercut
