/*
 * Estimates how long a car takes round the track or part of it, and what a trip through the pits
 * costs. The path is cut at corner markers and corner ends, and SpeedProfile times the pieces.
 * EstimateTime walks them between two points, handing each exit speed on to the next piece, while
 * EstimateLapTimeByCorners walks from corner to corner and accounts for whole corner lengths. The
 * pit functions set time on the track against time through entry, lane and exit, and FindPitSpeed
 * searches over that difference.
 */
#include "model/race/track/pace/LapTimeEstimator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "base/Lists.h"
#include "base/Log.h"
#include "model/car/CarStatBlock.h"
#include "model/game/Game.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCost.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/session/RaceSession.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/track/TrackPathUtility.h"
#include "model/race/track/pace/Kinematics.h"
#include "model/race/track/pace/SpeedProfile.h"

namespace undercut::LapTimeEstimator {
namespace {

using namespace TrackPathUtility;

/// Real laps are this much slower than the ideal line of speeds.
constexpr float kTimeScale = 1.1111112f;

/// A profile and the point where it ends.
struct Leg {
    SpeedProfile profile;
    // Null when no way on was found; otherwise a point of the path itself, since EstimateTime
    // compares addresses.
    const TrackPathPoint* end = nullptr;
};

float TopSpeedOf(const CarStatBlock& car) {
    return car[PerformanceKind::TopSpeed];
}

const TrackPathPoint& MarkerOf(const TrackPath& path, const TrackCorner& corner) {
    return path.GetPoint(FindCornerPoint(path, corner, PathPointKind::CornerMarker));
}

float ApproachLength(const TrackPath& path, const TrackCorner& corner) {
    return GetLengthBetween(path, corner.entryIndex, MarkerOf(path, corner).index);
}

float ExitLength(const TrackPath& path, const TrackCorner& corner) {
    return path.GetPoint(corner.endIndex).segmentLength;
}

// Takes corner.index as its place in the list, and goes from the last corner to the first.
const TrackCorner& CornerAfter(const TrackPath& path, const TrackCorner& corner) {
    return path.corners[(corner.index + 1) % path.corners.size()];
}

/// From a corner's end point to the next corner's marker.
SpeedProfile RunToNextCorner(const TrackPath& path, const TrackCorner& corner, const CarStatBlock& car, float speed) {
    // Where corners follow each other without a straight, the run is just the exit and the next
    // approach.
    const TrackCorner& next = CornerAfter(path, corner);
    const float straight = corner.nextStraight ? corner.nextStraight->length : 0;
    const float distance = straight + ExitLength(path, corner) + ApproachLength(path, next);
    return SpeedProfile::Init(car, speed, GetCornerSpeed(car, next), distance);
}

/// From any point to the next marker or corner end, or to `to` when that comes first.
Leg TimeFirstStretch(const TrackPathPoint& from, const TrackPathPoint& to, const TrackPath& path,
                     const CarStatBlock& car) {
    const TrackPathPoint* next = FindNextCornerPoint(from, path);
    const bool within = !next || IsInWindow(from.index, next->index, to.index);
    const TrackPathPoint* end = within ? &to : next;
    const float distance = GetLengthBetween(path, from.index, end->index);
    const float speed = GetSpeedAtPoint(from, path, car);

    if (from.corner) {
        // When the next corner point belongs to another corner the car speeds up; between marker
        // and end it holds its speed, and before the marker it heads for the corner speed.
        switch (ClassifyNextCornerPoint(from, path)) {
            case NextCornerPoint::OtherCorner: return {SpeedProfile::InitAccelerate(car, speed, distance), end};
            case NextCornerPoint::OwnEnd: return {SpeedProfile::InitConstant(speed, distance), end};
            case NextCornerPoint::OwnMarker:
                return {SpeedProfile::Init(car, speed, GetCornerSpeed(car, *from.corner), distance), end};
        }
    }
    if (!from.straight) return {{}, end};
    // A stretch cut short must end at the speed the car has at that point, not at the next
    // corner's speed.
    const float exit = within ? GetSpeedAtPoint(to, path, car) : GetCornerSpeed(car, *from.straight->nextCorner);
    return {SpeedProfile::Init(car, speed, exit, distance), end};
}

/// From a marker to its corner's end, or from a corner's end to the next marker.
Leg TimeNextStretch(const TrackPathPoint& from, const TrackPath& path, const CarStatBlock& car, float speed) {
    // Works from markers and corner ends alone; another point gives a null end, on which
    // EstimateTime gives up.
    if (!from.corner) return {};
    const TrackCorner& corner = *from.corner;
    // The end is tested first: a marker that is also the end would otherwise lead to itself, and
    // the walk in EstimateTime would not move on.
    if (from.index == corner.endIndex) {
        return {RunToNextCorner(path, corner, car, speed), &MarkerOf(path, CornerAfter(path, corner))};
    }
    if (&from != &MarkerOf(path, corner)) return {};
    const float distance = GetLengthBetween(path, from.index, corner.endIndex);
    // InitToward takes the distance before the target speed and Init the other way round; both are
    // floats, so a swap still compiles.
    return {SpeedProfile::InitToward(car, speed, distance, GetCornerSpeed(car, corner)),
            &path.GetPoint(corner.endIndex)};
}

/// From a marker or corner end to a point short of the next one.
TimeSpan TimePartialStretch(const TrackPathPoint& from, const TrackPathPoint& to, const TrackPath& path,
                            const CarStatBlock& car, float speed) {
    const float distance = GetLengthBetween(path, from.index, to.index);
    if (from.kind == PathPointKind::CornerMarker) {
        return SpeedProfile::InitToward(car, speed, distance, GetCornerSpeed(car, *from.corner)).GetTotalTime();
    }
    const TrackCorner& next = CornerAfter(path, *from.corner);
    // Where braking starts depends on the whole run to the next marker, so the profile covers all
    // of it and is read at the shorter distance.
    const float whole = GetLengthBetween(path, from.index, MarkerOf(path, next).index);
    return SpeedProfile::Init(car, speed, GetCornerSpeed(car, next), whole).GetTimeAtDistance(distance);
}

/// The limit holds on the lane and on the nearer halves of the entry and the exit.
TimeSpan TimeAtPitLimit(const TrackLayouts& layouts, float pitSpeed) {
    const float distance =
        (layouts.pitEntry.GetLength() + layouts.pitExit.GetLength()) / 2 + layouts.pitLane.GetLength();
    return SpeedProfile::InitConstant(pitSpeed, distance).GetTotalTime();
}

std::string ClockText(TimeSpan time) {
    const std::int64_t seconds = time.milliseconds / 1000;
    return fmt::format("{}:{}:{}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// The fallback of 1 m/s keeps divisions by a corner speed from meeting zero.
float GetCornerSpeed(const CarStatBlock& car, const TrackCorner& corner) {
    const float speed = Math::Clamp(CarTimeCost::Evaluate(car, corner), 0, TopSpeedOf(car));
    if (speed > 0) return speed;
    Log::WarningFormat("A car has no speed in corner {} ({} m long)", corner.index, corner.length);
    return 1;
}

float GetSpeedAtPoint(const TrackPathPoint& point, const TrackPath& path, const CarStatBlock& car) {
    // A straight wins when a point has both. The speed is read off the run out of the corner that
    // leads onto this straight, so some corner must name the straight as its next.
    if (point.straight) {
        const TrackCorner& before = *std::find_if(path.corners.begin(), path.corners.end(), [&](const TrackCorner& c) {
            return c.nextStraight == point.straight;
        });
        return RunToNextCorner(path, before, car, GetCornerSpeed(car, before))
            .GetSpeedAtDistance(GetLengthBetween(path, before.endIndex, point.index));
    }
    if (!point.corner) return TopSpeedOf(car);

    const float cornerSpeed = GetCornerSpeed(car, *point.corner);
    const int marker = MarkerOf(path, *point.corner).index;
    if (IsInWindow(marker, point.corner->endIndex, point.index)) return cornerSpeed;
    // Before the marker the speed is worked out backwards: braking is a positive figure here, so
    // distance to the marker adds speed. With a corner at 30 m/s, braking of 10 m/s2 and 35 m to
    // go, the car does sqrt(900 + 700) = 40 m/s, unless its top speed is lower.
    return Kinematics::GetSpeedAfter(GetLengthBetween(path, point.index, marker), car[PerformanceKind::Braking],
                                     cornerSpeed, TopSpeedOf(car));
}

// Both points must belong to the current layout's path, because the walk compares addresses as
// well as indices. The first stretch may begin anywhere; from then on the walk moves between
// markers and corner ends.
TimeSpan EstimateTime(const TrackPathPoint& from, const TrackPathPoint& to, const TrackLayouts& layouts,
                      const CarStatBlock& car) {
    const TrackPath& path = layouts.GetCurrentLayout();
    if (path.corners.empty()) {
        return TimeSpan::FromSeconds(
            Kinematics::GetTime(GetLengthBetween(path, from.index, to.index), TopSpeedOf(car)));
    }
    Leg leg = TimeFirstStretch(from, to, path, car);
    TimeSpan total = leg.profile.GetTotalTime();
    if (leg.end == &to) return total;

    while (leg.end != &to) {
        const TrackPathPoint& start = *leg.end;
        const float speed = leg.profile.exitSpeed;
        leg = TimeNextStretch(start, path, car, speed);
        if (!leg.end) {
            Log::WarningFormat("The lap estimate at {} found no way on from point {}", layouts.plan.name, start.index);
            break;
        }
        // The goal lies inside this leg, whose full time would count metres beyond it.
        if (leg.end != &to && IsInWindow(start.index, leg.end->index, to.index)) {
            total += TimePartialStretch(start, to, path, car, speed);
            break;
        }
        total += leg.profile.GetTotalTime();
    }
    // 90 s of ideal driving become 100 s.
    return TimeSpan::FromSeconds(total.TotalSeconds() * kTimeScale);
}

TimeSpan EstimateLapTime(const CarStatBlock& car, const TrackLayouts& layouts) {
    const TrackPath& path = layouts.GetCurrentLayout();
    const TrackPathPoint* first = path.GetFirstPoint();
    return first ? EstimateTime(*first, *path.GetLastPoint(), layouts, car) : TimeSpan{};
}

TimeSpan EstimateLapTimeByCorners(const CarStatBlock& car, const TrackLayouts& layouts) {
    const TrackPath& path = layouts.GetCurrentLayout();
    if (path.GetPointCount() == 0) Log::ErrorFormat("The lap estimate at {} has no points to walk", layouts.plan.name);
    if (std::min({TopSpeedOf(car), car[PerformanceKind::Acceleration], car[PerformanceKind::Braking]}) <= 0) {
        Log::WarningFormat("A car with braking {}, top speed {} and acceleration {} has no lap time",
                           car[PerformanceKind::Braking], TopSpeedOf(car), car[PerformanceKind::Acceleration]);
        return {};
    }
    // The index of a corner or straight is its slot in the vectors below, so it has to equal its
    // position in the list.
    for (int i = 0; i < Count(path.corners); ++i) {
        if (path.corners[i].index != i) Log::WarningFormat("Corner {} is listed {}th", path.corners[i].index, i);
    }
    for (int i = 0; i < Count(path.straights); ++i) {
        if (path.straights[i].index != i) Log::WarningFormat("Straight {} is listed {}th", path.straights[i].index, i);
    }
    if (path.corners.empty()) return TimeSpan::FromSeconds(path.GetLength() / TopSpeedOf(car));

    const TrackStraight* firstStraight = path.straights.empty() ? nullptr : &path.straights.front();
    // The first straight marks where the lap closes, so a path of corners without straights gives
    // zero here.
    const auto first = std::ranges::find_if(
        path.corners, [&](const TrackCorner& corner) { return firstStraight && corner.nextStraight == firstStraight; });
    if (first == path.corners.end()) {
        Log::ErrorFormat("The lap estimate at {} found no corner before the first straight", layouts.plan.name);
        return {};
    }

    // Each stretch runs from one corner's end to the next corner's marker; what is left of a corner is taken at its
    // speed, so every metre of the lap counts once.
    std::vector<bool> cornerDone(path.corners.size()), straightDone(path.straights.size());
    // Metres of each corner left to take at its own speed. A corner of 120 m with an approach of
    // 40 m and an exit of 20 m keeps 60 m.
    std::vector<float> remaining(path.corners.size());
    TimeSpan total;
    const TrackCorner* corner = &*first;
    cornerDone[corner->index] = true;
    // The first corner already meets the end condition, so the test has to come after the pass.
    // The last pass subtracts the first corner's approach.
    do {
        remaining[corner->index] += corner->length;
        const TrackCorner* next = &CornerAfter(path, *corner);
        float straight = 0;
        if (corner->nextStraight) {
            next = corner->nextStraight->nextCorner;
            straight = corner->nextStraight->length;
            straightDone[corner->nextStraight->index] = true;
        }
        const float exit = ExitLength(path, *corner), approach = ApproachLength(path, *next);
        remaining[corner->index] -= exit;
        remaining[next->index] -= approach;
        total += SpeedProfile::Init(car, GetCornerSpeed(car, *corner), GetCornerSpeed(car, *next),
                                    straight + exit + approach)
                     .GetTotalTime();
        cornerDone[next->index] = true;
        corner = next;
    } while (corner->nextStraight != firstStraight);

    // The walk can close without having met the whole path; a partial sum is then dropped in
    // favour of zero.
    if (!std::ranges::all_of(cornerDone, std::identity{}) || !std::ranges::all_of(straightDone, std::identity{})) {
        Log::ErrorFormat("The lap estimate at {} left corners or straights unvisited", layouts.plan.name);
        return {};
    }
    for (const TrackCorner& each : path.corners) {
        const float left = remaining[each.index];
        if (left < 0) {
            Log::MessageFormat(
                "Corner {} ({} to {}) is shorter than its approach {}, middle {} and exit {}: {} of {} m", each.index,
                MarkerOf(path, each).index, each.endIndex, ApproachLength(path, each), GetCornerLength(path, each),
                ExitLength(path, each),
                ApproachLength(path, each) + GetCornerLength(path, each) + ExitLength(path, each), each.length);
        }
        // A negative remainder takes its time back off.
        const float seconds = Kinematics::GetTime(std::abs(left), GetCornerSpeed(car, each));
        // GetTime wants matching signs, so it gets the magnitude and the sign comes back here.
        total += TimeSpan::FromSeconds(left < 0 ? -seconds : seconds);
    }
    return total;
}

std::optional<std::string> BuildLapTimeReport() {
    if (!Game::HasGame()) return std::nullopt;
    const RaceSession& session = RaceSession::Current();
    // The check for cars also keeps the division for the mean from meeting zero.
    if (!session.IsViewReady() || session.cars.empty()) return std::nullopt;
    TimeSpan fastest = TimeSpan::FromHours(100), slowest, sum;
    for (DriverCar* car : session.cars) {
        const TimeSpan lap = EstimateLapTime(car->timeCosts->RecomputeAndGetOwnPace(), session.GetTrackLayouts());
        fastest = std::min(fastest, lap);
        slowest = std::max(slowest, lap);
        sum += lap;
    }
    const TimeSpan mean{sum.milliseconds / static_cast<std::int64_t>(session.cars.size())};
    return fmt::format("Fastest {}, mean {}, slowest {}", ClockText(fastest), ClockText(mean), ClockText(slowest));
}

// Times the way from the pit entry point to the pit exit point by both routes: 45 s through the
// pits against 20 s on the track is a loss of 25 s. With a null pitCar, car drives the lane as
// well.
TimeSpan GetPitTimeLoss(const TrackLayouts& layouts, const CarStatBlock& car, const CarStatBlock* pitCar,
                        float pitSpeed) {
    const TrackPath& path = layouts.GetCurrentLayout();
    const TrackPathPoint& entry = path.GetPoint(layouts.pitEntryIndex);
    const TimeSpan onTrack = EstimateTime(entry, path.GetPoint(layouts.pitExitIndex), layouts, car);

    const CarStatBlock& inLane = pitCar ? *pitCar : car;
    const float arrival = GetSpeedAtPoint(entry, path, inLane);
    // The first half of the entry brings the car toward the limit and the last half of the exit
    // takes it toward top speed; TimeAtPitLimit covers what lies between.
    const TimeSpan inPits =
        SpeedProfile::InitToward(inLane, arrival, layouts.pitEntry.GetLength() / 2, pitSpeed).GetTotalTime() +
        TimeAtPitLimit(layouts, pitSpeed) +
        SpeedProfile::InitToward(inLane, pitSpeed, layouts.pitExit.GetLength() / 2, TopSpeedOf(inLane)).GetTotalTime();
    if (inPits < onTrack) Log::WarningFormat("The pit lane at {} is quicker than the track", layouts.plan.name);
    return inPits - onTrack;
}

// Cruder than GetPitTimeLoss: each track segment is taken at corner speed or top speed, with no
// speeding up or braking between them.
TimeSpan GetPitTimeLossSimple(const TrackLayouts& layouts, const CarStatBlock& car, float pitSpeed) {
    const TrackPath& path = layouts.GetCurrentLayout();
    float onTrack = 0;
    // Tests for inequality because the exit index can be lower than the entry index when the pits
    // span the start of a loop.
    for (int i = layouts.pitEntryIndex; i != layouts.pitExitIndex; i = path.StepIndex(i + 1)) {
        const TrackPathPoint& point = path.GetPoint(i);
        const bool cornering = point.corner && !point.straight;
        onTrack +=
            Kinematics::GetTime(point.segmentLength, cornering ? GetCornerSpeed(car, *point.corner) : TopSpeedOf(car));
    }

    TimeSpan inPits = TimeAtPitLimit(layouts, pitSpeed);
    // Both ramps are timed as a run from the limit up to the speed that braking over the ramp
    // could shed. With a limit of 20 m/s, braking of 10 m/s2 and a ramp of 60 m, that is 40 m/s.
    for (const float ramp : {layouts.pitEntry.GetLength() / 2, layouts.pitExit.GetLength() / 2}) {
        const float speed =
            Kinematics::GetSpeedAfter(ramp, car[PerformanceKind::Braking], pitSpeed, TopSpeedOf(car), pitSpeed);
        inPits += SpeedProfile::Init(car, pitSpeed, speed, ramp).GetTotalTime();
    }
    return inPits - TimeSpan::FromSeconds(onTrack);
}

// Steps towards a limit whose loss is within half a second of targetSeconds, slowing down while
// the loss is too small. When the tries run out it returns the speed it has reached.
float FindPitSpeed(const TrackLayouts& layouts, const CarStatBlock& car, float targetSeconds) {
    constexpr int kMaxTries = 200;  // A loss that no limit gives must not search for ever.
    float speed = 50, step = 1;
    int lastDirection = 0;
    for (int i = 0; i < kMaxTries; ++i) {
        const double shortfall = targetSeconds - GetPitTimeLoss(layouts, car, nullptr, speed).TotalSeconds();
        if (std::abs(shortfall) < 0.5) break;
        const int direction = shortfall > 0 ? -1 : 1;
        speed = Math::Clamp(speed + step * static_cast<float>(direction), 1, TopSpeedOf(car));
        const bool overshot = direction == -lastDirection;
        // An overshoot goes back by the full step and halves the next one: 49, 48, back to 49,
        // then 48.5. Clearing lastDirection keeps the turn at 49 from counting as a second
        // overshoot.
        if (overshot) step /= 2;
        lastDirection = overshot ? 0 : direction;
    }
    return speed;
}

}  // namespace undercut::LapTimeEstimator
