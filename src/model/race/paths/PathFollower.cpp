/*
 * Holds a car's place on a single path, both as the pair of points it lies between and as a
 * projection onto the path's line. Relocating searches for the points afresh, StepToNextPoint
 * moves them on by one, and UpdateProjection works within the segment after the last point, so the
 * points must be right before it is called. The projection's origin and the centre offset are
 * cached, and a change of place has to go through ForgetPlace to drop them.
 */
#include "model/race/paths/PathFollower.h"

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "base/Archive.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"
#include "model/race/track/TeamGarage.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/track/TrackPath.h"

namespace undercut {

namespace {

/// Equal to the bit, so that whatever was worked out from one place holds for the other.
bool IsSamePlace(const Vector3& a, const Vector3& b) {
    using Bits = std::array<std::uint32_t, 3>;
    // Compared by bits, 0.0 and -0.0 differ, which merely costs another projection, and a NaN
    // equals itself. A tolerance would let the projection of a creeping car lag behind.
    return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

const TeamGarage& FindGarage(const TrackLayouts& layouts, const DriverCar* driverCar) {
    // A car without a driver has no team and uses the last garage; a team without a garage is an
    // error, not a fallback.
    const TeamGarage* garage = driverCar ? layouts.GetTeamGarage(driverCar->GetTeam().id) : &layouts.GetLastGarage();
    if (!garage) throw std::logic_error("A car's team has no garage");
    return *garage;
}

}  // namespace

PathFollower::PathFollower(RaceCar& owner, PathId id) : car(owner), pathId(id) {}

const TrackPath& PathFollower::FindPath() const {
    const TrackLayouts& layouts = RaceSession::Current().GetTrackLayouts();
    const DriverCar* driverCar = car->AsDriverCar();
    const int seat = driverCar ? driverCar->seat : 0;
    switch (pathId) {
        case PathId::RacingLine: return layouts.GetCurrentLayout();
        case PathId::PitLane: return layouts.pitLane;
        case PathId::PitEntry: return layouts.pitEntry;
        case PathId::PitExit: return layouts.pitExit;
        case PathId::GaragePathA: return FindGarage(layouts, driverCar).garagePathA;
        case PathId::GaragePathB: return FindGarage(layouts, driverCar).garagePathB;
        case PathId::BoxPathA: return FindGarage(layouts, driverCar).GetBoxPathA(seat);
        case PathId::BoxPathB: return FindGarage(layouts, driverCar).GetBoxPathB(seat);
        case PathId::Retirement: return layouts.GetExitPath(exitPathIndex).path;
    }
    throw std::out_of_range("No such path");
}

void PathFollower::SetExitPath(int index) {
    exitPathIndex = RaceSession::Current().GetTrackLayouts().PickExitPath(index);
    // The path and projection held so far belong to the earlier exit, so both are dropped.
    path = nullptr;
    ForgetPlace();
}

void PathFollower::Relocate(const Vector3& position) {
    RelocateWithin(position, 0, GetPath().GetPointCount() - 1);
}

void PathFollower::RelocateWithin(const Vector3& position, int first, int last) {
    const TrackPath& followed = GetPath();
    const TrackPathPoint* nearest = &followed.GetPoint(first);
    // Steps with NextIndex, so on a closed path the range may run over the start line: 90 to 5 of
    // 100 covers 16 points. On an open path, last must not lie before first, or the loop would not
    // reach it.
    for (int index = first; index != last;) {
        index = NextIndex(index);
        const TrackPathPoint& point = followed.GetPoint(index);
        if ((position - point.position).SqrMagnitude() < (position - nearest->position).SqrMagnitude())
            nearest = &point;
    }
    // With point 7 nearest, a car short of it lies between 6 and 7, and a car past it between 7
    // and 8. Beyond the final point 19 of an open path both indices become 19, and the last one is
    // then set back to 18.
    lastPointIndex = HasPassed(*nearest, position) ? nearest->index : followed.StepIndex(nearest->index - 1);
    nextPointIndex = NextIndex(lastPointIndex);
    // A car beyond the end of an open path has still to be told that it got there.
    if (lastPointIndex == nextPointIndex) --lastPointIndex;
    ForgetPlace();
}

bool PathFollower::HasPassed(const TrackPathPoint& point, const Vector3& position) {
    // Tests against the plane through the point, square to the line, so a car passes it however
    // wide it runs; exactly on the plane is not yet past.
    return Vector3::Dot(position - point.position, point.lineTangent) > 0;
}

int PathFollower::NextIndex(int index) const {
    return GetPath().StepIndex(index + 1);
}

void PathFollower::StepToNextPoint() {
    const int following = NextIndex(nextPointIndex);
    // At the end of an open path there is nothing to step to, and both indices stay put so that
    // they never become equal.
    if (following != nextPointIndex) lastPointIndex = std::exchange(nextPointIndex, following);
    ForgetPlace();
}

void PathFollower::UpdateProjection(const Vector3& position) {
    // A parked car, or one in its box, is projected at every step from the same place.
    if (projectedFrom && IsSamePlace(*projectedFrom, position)) return;
    const TrackPath& followed = GetPath();
    const TrackPathPoint& point = followed.GetPoint(lastPointIndex);
    projection = followed.lineA.Project(point.lineAStart, point.lineAEnd, PathProjection::Unset, position);
    // Samples lie metres apart, which is too coarse for cars that follow each other nose to tail.
    const Vector3 fromSample = position - followed.lineA.samples[projection.index].position;
    // A car 1.4 m beyond a sample at 120 m reads 121.4. The correction is negative short of the
    // sample, so the distance can fall below 0 near the start of a path.
    projection.distance += Vector3::Dot(fromSample, projection.tangent);
    lateralOffset = GetLateralOffset(position);
    ForgetPlace();
    projectedFrom = position;
}

void PathFollower::ForgetPlace() {
    projectedFrom.reset();
    centreOffset.reset();
}

float PathFollower::GetLateralOffset(const Vector3& position) const {
    // In half widths: 3 m to the right on a path with a half width of 6 m gives 0.5.
    return Vector3::Dot(position - projection.position, projection.right) / GetPath().halfWidth;
}

PathProjection PathFollower::GetSecondProjection() const {
    const TrackPath& followed = GetPath();
    const TrackPathPoint& point = followed.GetPoint(lastPointIndex);
    PathProjection centre =
        followed.lineB.Project(point.lineBStart, point.lineBEnd, PathProjection::Unset, projection.position);
    // Removes the part along the track, leaving the point on the second line square across from
    // the first projection, so that the offset between them is purely sideways.
    centre.position -= projection.tangent * Vector3::Dot(centre.position - projection.position, projection.tangent);
    centre.tangent = projection.tangent;
    centre.right = projection.right;
    return centre;
}

float PathFollower::GetCentreOffset() const {
    // Worked out on first request and kept until ForgetPlace, as it depends on the projection
    // alone.
    if (!centreOffset) centreOffset = GetLateralOffset(GetSecondProjection().position);
    return *centreOffset;
}

void PathFollower::Serialise(Archive& archive) {
    archive("exitPathIndex", exitPathIndex)("lastPointIndex", lastPointIndex)("nextPointIndex", nextPointIndex);
    archive.Finite("lateralOffset", lateralOffset);
    archive.Finite("position", projection.position);
    archive.Finite("tangent", projection.tangent);
    archive.Finite("right", projection.right);
    archive.Finite("distance", projection.distance);
    // The caches are not archived. Dropping them makes the next UpdateProjection run in full,
    // which also restores the sample index, left out above.
    ForgetPlace();
}

}  // namespace undercut
