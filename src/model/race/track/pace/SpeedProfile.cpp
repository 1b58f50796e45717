/*
 * Splits a run of known length into accelerating, holding and braking phases and answers time and
 * speed questions about it. The Init functions choose a cap and a wished exit speed, and all but
 * the constant one end in Build, which fits both to what the car can reach. Queries walk the
 * phases in driving order, taking each phase's length off the distance until they find the one
 * that holds the point.
 */
#include "model/race/track/pace/SpeedProfile.h"

#include <algorithm>

#include "base/Log.h"
#include "model/car/CarStatBlock.h"
#include "model/race/track/pace/Kinematics.h"

namespace undercut {

using Kinematics::GetDistance;
using Kinematics::GetSpeedAfter;

// The mean of both end speeds is exact at constant acceleration: 200 m from 20 to 60 m/s takes 200
// / 40 = 5 s.
TimeSpan SpeedPhase::GetDuration() const {
    return TimeSpan::FromSeconds(Kinematics::GetTime(distance, (startSpeed + endSpeed) / 2));
}

float SpeedPhase::GetSpeedAtDistance(float x) const {
    return GetSpeedAfter(x, Kinematics::GetAcceleration(startSpeed, endSpeed, distance), startSpeed);
}

TimeSpan SpeedPhase::GetTimeAtDistance(float x) const {
    return Kinematics::GetTimeToCover(x, startSpeed, Kinematics::GetAcceleration(startSpeed, endSpeed, distance));
}

SpeedProfile SpeedProfile::Init(const CarStatBlock& car, float entry, float exit, float distance) {
    return Build(car, entry, car[PerformanceKind::TopSpeed], exit, distance);
}

SpeedProfile SpeedProfile::InitToward(const CarStatBlock& car, float entry, float distance, float target) {
    const float top = car[PerformanceKind::TopSpeed];
    if (entry >= target) {
        return Init(car, entry, GetSpeedAfter(distance, car[PerformanceKind::Braking], entry, top, target), distance);
    }
    // The cap also becomes the profile's top speed, which makes Build hold the target instead of
    // running on to the car's own limit.
    const float cap = std::min(target, top);
    return Build(car, entry, cap, GetSpeedAfter(distance, car[PerformanceKind::Acceleration], entry, cap), distance);
}

SpeedProfile SpeedProfile::InitAccelerate(const CarStatBlock& car, float entry, float distance) {
    const float exit =
        GetSpeedAfter(distance, car[PerformanceKind::Acceleration], entry, car[PerformanceKind::TopSpeed]);
    return Init(car, entry, exit, distance);
}

SpeedProfile SpeedProfile::InitConstant(float speed, float distance) {
    return {speed, speed, speed, {0, speed, speed}, {distance, speed, speed}, {0, speed, speed}};
}

// With 10 m/s² both ways, a cap of 80, entry and exit at 40 and a run of 840 m, the two curves
// would meet at 100 m/s. The cap cuts that to 80, which leaves 240 m up, 360 m held and 240 m
// down.
SpeedProfile SpeedProfile::Build(const CarStatBlock& car, float entry, float top, float exit, float distance) {
    const float acceleration = car[PerformanceKind::Acceleration];
    const float deceleration = -car[PerformanceKind::Braking];
    SpeedProfile profile{entry, top, exit, {}, {}, {}};
    profile.SnapToTopSpeed();
    entry = profile.entrySpeed;
    // Full acceleration bounds the wish first and full braking second, so a run too short to slow
    // down in ends faster than asked.
    exit = std::min(profile.exitSpeed, GetSpeedAfter(distance, acceleration, entry));
    exit = std::max(exit, GetSpeedAfter(distance, deceleration, entry));

    float peak = top;
    if (entry <= top) {
        peak = std::min(top, Kinematics::GetPeakSpeed(distance, acceleration, deceleration, entry, exit));
        exit = std::min(top, exit);
    }
    // A car that comes in above the cap uses the first phase to slow down to it.
    const float first = GetDistance(entry, peak, entry > top ? deceleration : acceleration);
    const float last = GetDistance(peak, exit, deceleration);
    const float hold = distance - (first + last);
    // Rounding can push a phase slightly below zero, so up to a metre passes in silence. A run
    // that starts above the cap is exempt, as it may be too short to slow down in.
    if (entry <= top && std::min({first, hold, last}) < -1) {
        Log::ErrorFormat("A speed profile has phases of {}, {} and {} m", first, hold, last);
    }

    profile.exitSpeed = exit;
    // A phase that is not positive stays at zero length. A hold of -0.5 m therefore makes the
    // phases add up to 0.5 m more than `distance`.
    if (first > 0) profile.accelPhase = {first, entry, peak};
    if (hold > 0) profile.cruisePhase = {hold, peak, peak};
    if (last > 0) profile.brakePhase = {last, peak, exit};
    return profile;
}

void SpeedProfile::SnapToTopSpeed() {
    constexpr float kRounding = 0.01f;
    for (float* speed : {&entrySpeed, &exitSpeed}) {
        if (*speed > topSpeed && *speed - topSpeed <= kRounding) *speed = topSpeed;
    }
    if (exitSpeed > topSpeed || (entrySpeed > topSpeed && topSpeed - exitSpeed > kRounding)) {
        Log::WarningFormat("A run from {} to {} m/s exceeds the top speed of {} m/s", entrySpeed, exitSpeed, topSpeed);
    }
}

TimeSpan SpeedProfile::GetTotalTime() const {
    return accelPhase.GetDuration() + cruisePhase.GetDuration() + brakePhase.GetDuration();
}

float SpeedProfile::GetTotalDistance() const {
    return accelPhase.distance + cruisePhase.distance + brakePhase.distance;
}

void SpeedProfile::WarnIfOutside(float x) const {
    if (x < 0 || x > GetTotalDistance() + 1)
        Log::WarningFormat("{} m lies outside a run of {} m", x, GetTotalDistance());
}

TimeSpan SpeedProfile::GetTimeAtDistance(float x) const {
    WarnIfOutside(x);
    TimeSpan time;
    for (const SpeedPhase& phase : {accelPhase, cruisePhase, brakePhase}) {
        // The strict comparison gives a boundary point to the next phase and passes over empty
        // ones. With 240, 360 and 240 m, a query at 500 m lands 260 m into the hold.
        if (x < phase.distance) return time + phase.GetTimeAtDistance(x);
        time += phase.GetDuration();
        x -= phase.distance;
    }
    return time;
}

float SpeedProfile::GetSpeedAtDistance(float x) const {
    WarnIfOutside(x);
    for (const SpeedPhase& phase : {accelPhase, cruisePhase, brakePhase}) {
        if (x < phase.distance) return phase.GetSpeedAtDistance(x);
        x -= phase.distance;
    }
    return exitSpeed;
}

}  // namespace undercut
