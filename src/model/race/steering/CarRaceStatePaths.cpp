/*
 * Takes a car from its current path to the branch of another. SendToPath projects the branch onto
 * the current path and keeps the distances at which to line up and to switch. Contribute moves
 * from Approaching to Blending as the car passes them, and SwitchPath then hands over to the path
 * tracker or the session state machine. A car that is too far along the lap waits for its distance
 * to start again.
 */
#include "model/race/steering/CarRaceStatePaths.h"

#include "base/Archive.h"
#include "base/Math.h"
#include "model/race/cars/RaceCar.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/paths/PathFollower.h"
#include "model/race/steering/LateralProfile.h"
#include "model/race/track/TrackPath.h"

namespace undercut {

namespace {

constexpr float kPathBlendHeight = 1.0f;
constexpr float kMissedBranchMetres = 15;

bool LeavesRacingLine(PathId path) {
    return path == PathId::PitEntry || path == PathId::Retirement;
}

/// The metres before a branch over which a car lines up for it.
float GetBlendLength(PathId path) {
    if (LeavesRacingLine(path)) return 60;
    return path == PathId::GaragePathA || path == PathId::BoxPathA ? 10 : 0;
}

}  // namespace

bool CarRaceStatePaths::SendToPath(PathId path) {
    if (state != State::Idle) return false;
    CarPathTracker& tracker = *car->pathTracker;
    if (path == PathId::Retirement) tracker.SetRetirementPath(PathFollower::kUnset);

    const Vector3 branch = tracker.GetPath(path).GetPoint(0).position;
    // A copy, so that projecting the branch leaves the car's own follower where it is.
    PathFollower probe = tracker.GetCurrentFollower();
    probe.Relocate(branch);
    probe.UpdateProjection(branch);

    targetPath = path;
    switchDistance = probe.projection.distance;
    blendStart = switchDistance - GetBlendLength(path);
    // With a pit entry at 500 m the blend starts at 440 m: a car at 430 m goes for it, one at 450
    // m waits. Garage and box paths do not wait.
    waitForWrap = LeavesRacingLine(path) && GetDistance() >= blendStart;
    state = State::Approaching;
    SetEnabled(true);
    return true;
}

void CarRaceStatePaths::Cancel() {
    state = State::Idle;
    SetEnabled(false);
}

float CarRaceStatePaths::GetDistance() const {
    return car->pathTracker->GetDistanceAlong(car->pathTracker->GetCurrentPathId());
}

void CarRaceStatePaths::Contribute(LateralProfile& desire, LateralProfile&) {
    if (state == State::Idle) return;
    const float distance = GetDistance();

    // This part is off while a car runs wide, which can carry it past the branch.
    if (LeavesRacingLine(targetPath) && distance > switchDistance + kMissedBranchMetres) {
        // Leaves Blending as well, so that a car beyond 515 m does not switch late to a branch at
        // 500 m.
        state = State::Approaching;
        waitForWrap = true;
    }
    if (waitForWrap) {
        waitForWrap = distance >= blendStart;
        return;
    }

    if (state == State::Approaching && distance >= blendStart) {
        state = State::Blending;
        startPosition = car->pathTracker->GetLateralOffset();
    }
    if (state == State::Blending) {
        // The car is on the line by half way, and holds it from there.
        const float progress = Math::InverseLerp(blendStart, (blendStart + switchDistance) / 2, distance);
        // For a blend from 440 m to a branch at 500 m, a car that began at 0.4 aims for 0.2 at 455
        // m.
        desire.SetPeak(Math::Lerp(startPosition, 0, progress), kPathBlendHeight);
        if (distance >= switchDistance) SwitchPath();
    }
}

void CarRaceStatePaths::SwitchPath() {
    // Idle comes first because SendToPath refuses in other states, so a request made during the
    // calls below is accepted. Cancel keeps targetPath, which the switch still needs.
    Cancel();
    switch (targetPath) {
        case PathId::PitEntry: car->pathTracker->EnterPitLane(); break;
        case PathId::Retirement: car->pathTracker->Retire(); break;
        case PathId::GaragePathA: car->sessionStateMachine->ChangeStateById(CarSessionStateId::ToBox); break;
        case PathId::BoxPathA: car->sessionStateMachine->ChangeStateById(CarSessionStateId::ToGarage); break;
        default: break;  // The other paths are entered where the one before them ends.
    }
}

void CarRaceStatePaths::Serialise(Archive& archive) {
    CarRaceStatePart::Serialise(archive);
    archive.Enum("state", state, State::Blending).Enum("targetPath", targetPath, PathId::Retirement);
    archive("switchDistance", switchDistance)("blendStart", blendStart)("startPosition", startPosition);
    archive("waitForWrap", waitForWrap);
}

}  // namespace undercut
