/*
 * Keeps the list of cars close to one car on its path, with a signed distance and a relation for
 * each. Rebuild gathers the list, measures it and then judges it; UpdateDistances refreshes
 * distances and the nearest cars in between, so relation and blocking stay as they were at the
 * last Rebuild. Positions come from the path followers of both cars, which must share the same
 * path to be compared.
 */
#include "model/race/paths/NearbyCars.h"

#include <cmath>

#include "base/Archive.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/cars/SafetyCar.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/paths/PathFollower.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/timing/TimingPoint.h"
#include "model/race/track/TrackPath.h"

namespace undercut {

namespace {

constexpr int kNearPoints = 5;
// Serves as a time gap in a race and, in other sessions, as how far ahead a catch is foreseen.
constexpr float kHeldUpSeconds = 0.5f;
constexpr float kHeldUpMetres = 6 * RaceCar::kCarSpacing;

}  // namespace

NearbyCars::NearbyCars(RaceCar& owner) : car(owner) {
    cars.reserve(neighbours.size());
}

void NearbyCars::Rebuild() {
    cars.clear();
    // Resets cars that have dropped out of range to far away, unrelated and not blocking; the
    // steps below write to the cars gathered this time.
    neighbours.fill({});

    const RaceCarRegistry& registry = CurrentRaceCars();
    const PathFollower& own = car->pathTracker->GetCurrentFollower();
    for (const auto& other : registry.GetCars()) {
        if (!other->lapTiming->finished && IsNear(*other, own)) cars.emplace_back(other.get());
    }
    SafetyCar* safetyCar = registry.GetSafetyCar();
    if (safetyCar && RaceSession::Current().state == SessionState::SafetyCar && IsNear(*safetyCar, own))
        cars.emplace_back(safetyCar);

    // Judge reads the distances, so they have to be measured first. Off the racing line the
    // relations stay None, though distances are still kept.
    UpdateDistances();
    if (!car->pathTracker->IsOnRacingLine()) return;
    for (const Ref<RaceCar>& other : cars) {
        if (other->AsDriverCar() && other->pathTracker->IsOnRacingLine()) Judge(*other);
    }
}

void NearbyCars::UpdateDistances() {
    nearestAhead = nearestBehind = kNoCar;
    float bestAhead = kFarAway;
    float bestBehind = -kFarAway;
    const PathFollower& own = car->pathTracker->GetCurrentFollower();
    for (int index = 0; index < std::ssize(cars); ++index) {
        const RaceCar& other = *cars[index];
        const float distance = neighbours.at(other.id).distance = GetSignedDistance(other, own);
        // A distance of exactly 0 counts as ahead. A car that has left the path since the last
        // Rebuild measures kFarAway, which fails this strict test, so it cannot become the
        // nearest.
        if (distance >= 0 && distance < bestAhead) {
            bestAhead = distance;
            nearestAhead = index;
        } else if (distance < 0 && distance > bestBehind) {
            bestBehind = distance;
            nearestBehind = index;
        }
    }
}

RaceCar* NearbyCars::GetCarAt(int index) const {
    return index == kNoCar ? nullptr : cars.at(index).Get();
}

/// Where the other car is on this car's path; null when it is neither on it nor merging onto it.
const PathFollower* NearbyCars::FindComparableFollower(const RaceCar& other, PathId path) {
    const CarPathTracker& tracker = *other.pathTracker;
    // A car on the racing line therefore sees one on the pit exit, placed by its racing-line
    // follower, but a car on the pit exit does not see those on the racing line.
    const bool comparable =
        tracker.GetCurrentPathId() == path || (path == PathId::RacingLine && tracker.IsMergingOntoRacingLine());
    return comparable ? &tracker.GetFollower(path) : nullptr;
}

bool NearbyCars::IsNear(const RaceCar& other, const PathFollower& own) const {
    const PathFollower* theirs = FindComparableFollower(other, own.GetPathId());
    if (&other == car.Get() || !theirs || theirs->lastPointIndex == PathFollower::kUnset) return false;

    const TrackPath& path = own.GetPath();
    // Every garage and every exit has paths of its own under the same id.
    if (&theirs->GetPath() != &path) return false;
    const int apart = std::abs(theirs->lastPointIndex - own.lastPointIndex);
    // On a closed path of 200 points, 198 and 2 are 196 apart by index but 4 across the start
    // line, so they are near. An open path has no such wrap.
    return apart <= kNearPoints || (!path.IsOpen() && path.GetPointCount() - apart <= kNearPoints);
}

float NearbyCars::GetSignedDistance(const RaceCar& other, const PathFollower& own) {
    const PathFollower* theirs = FindComparableFollower(other, own.GetPathId());
    if (!theirs) return kFarAway;

    const TrackPath& path = own.GetPath();
    const float direct = theirs->projection.distance - own.projection.distance;
    // On a 5000 m lap, a car at 10 seen from 4990 gives -4980, which becomes 20 ahead. Anything up
    // to half a lap is taken as it is.
    if (path.IsOpen() || std::abs(direct) <= path.lineA.length / 2) return direct;
    return direct - std::copysign(path.lineA.length, direct);
}

void NearbyCars::Judge(const RaceCar& other) {
    Neighbour& neighbour = neighbours.at(other.id);
    if (std::abs(neighbour.distance) < RaceCar::kCarSpacing) {
        neighbour.relation = Relation::Alongside;
    } else if (neighbour.distance < 0) {
        neighbour.relation = Relation::Behind;
    } else {
        neighbour.relation = Relation::Ahead;
        neighbour.blocking = IsHeldUpBy(other, neighbour.distance);
    }
}

bool NearbyCars::IsHeldUpBy(const RaceCar& other, float distance) const {
    RaceSession& session = RaceSession::Current();
    if (session.finished || !session.HasState()) return false;
    if (session.IsRace()) {
        const DriverCar* own = car->AsDriverCar();
        const TimingPoint& point = session.GetTimingPoint(car->pathTracker->GetCurrentFollower().lastPointIndex);
        // The other car can be dereferenced because Rebuild passes on driver cars alone; a car
        // without a driver of its own is not held up in a race.
        return own && point.GetTimeGap(*other.AsDriverCar(), *own) < kHeldUpSeconds;
    }
    const float closingSpeed = car->speed - other.speed;
    // At 80 m/s behind a car doing 60, the gap beyond the car spacing must be under 10 m. A slower
    // follower never meets this, since Judge asks about cars at least one spacing ahead.
    const bool aboutToCatch =
        other.pathTracker->IsOnStraight() && distance - RaceCar::kCarSpacing < closingSpeed * kHeldUpSeconds;
    return aboutToCatch || distance < kHeldUpMetres;
}

void NearbyCars::Neighbour::Serialise(Archive& archive) {
    archive("distance", distance).Enum("relation", relation, Relation::Alongside)("blocking", blocking);
}

void NearbyCars::Serialise(Archive& archive) {
    archive("cars", cars)("nearestAhead", nearestAhead)("nearestBehind", nearestBehind)("neighbours", neighbours);
}

}  // namespace undercut
