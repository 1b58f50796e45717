/*
 * Solves the equations of constant acceleration, chiefly v^2 = u^2 + 2as, without keeping state.
 * Signs carry direction, so slowing down takes a negative acceleration.
 */
#include "model/race/track/pace/Kinematics.h"

#include "base/Log.h"
#include "base/Math.h"

namespace undercut::Kinematics {
namespace {

constexpr float kNegligibleDistance = 1;
constexpr float kNegligibleSpeed = 0.1f;

}  // namespace

// Distance and speed must share a sign: -50 m at -10 m/s takes 5 s.
float GetTime(float distance, float speed) {
    if (std::abs(distance) <= kNegligibleDistance) return 0;
    if (speed == 0 || Math::Sign(distance) != Math::Sign(speed)) {
        Log::WarningFormat("{} m cannot be covered at {} m/s", distance, speed);
    }
    return distance / speed;
}

TimeSpan GetTimeToCover(float distance, float speed, float acceleration) {
    if (std::abs(distance) <= kNegligibleDistance) return {};
    if (acceleration == 0) return TimeSpan::FromSeconds(GetTime(distance, speed));
    // From 20 m/s at 2.5 m/s2 over 100 m, squared is 900 and the time (30 - 20) / 2.5 = 4 s. A
    // negative value means a stop short of the distance, which ends in the error below and no
    // time.
    const float squared = speed * speed + 2 * acceleration * distance;
    const float seconds = squared < 0 ? 0 : (std::sqrt(squared) - speed) / acceleration;
    if (seconds > 0) return TimeSpan::FromSeconds(seconds);
    Log::ErrorFormat("{} m are never covered from {} m/s at {} m/s2", distance, speed, acceleration);
    return {};
}

float GetAcceleration(float fromSpeed, float toSpeed, float distance) {
    // Equal speeds skip the division, so a distance of 0 gives 0 then.
    return Math::Approximately(fromSpeed, toSpeed) ? 0 : (toSpeed * toSpeed - fromSpeed * fromSpeed) / (2 * distance);
}

float GetDistance(float fromSpeed, float toSpeed, float acceleration) {
    if (acceleration == 0 || Math::Sign(toSpeed - fromSpeed) != Math::Sign(acceleration)) {
        if (std::abs(toSpeed - fromSpeed) <= kNegligibleSpeed) return 0;
        Log::WarningFormat("{} m/s never becomes {} m/s at {} m/s2", fromSpeed, toSpeed, acceleration);
    }
    return (toSpeed * toSpeed - fromSpeed * fromSpeed) / (2 * acceleration);
}

float GetSpeedAfter(float distance, float acceleration, float speed, float max, float min) {
    const float squared = speed * speed + 2 * acceleration * distance;
    // A car that stops gives 0 even when min is higher.
    return squared < 0 ? 0 : Math::Clamp(std::sqrt(squared), min, max);
}

float GetPeakSpeed(float distance, float acceleration, float deceleration, float fromSpeed, float toSpeed) {
    const bool slowing = fromSpeed >= toSpeed;
    const float direct = GetDistance(fromSpeed, toSpeed, slowing ? deceleration : acceleration);
    if (std::abs(direct - distance) <= 0.1f) return slowing ? fromSpeed : toSpeed;
    if (distance < direct) Log::ErrorFormat("{} m/s cannot become {} m/s within {} m", fromSpeed, toSpeed, distance);

    // Solves for the peak at which the metres spent speeding up and those spent braking add up to
    // distance. From 20 back to 20 m/s at 5 and -10 m/s2 over 180 m the peak is 40 m/s: 120 m up
    // and 60 m down.
    const float up = 1 / (2 * acceleration), down = 1 / (2 * deceleration);
    return std::sqrt((fromSpeed * fromSpeed * up + distance - toSpeed * toSpeed * down) / (up - down));
}

}  // namespace undercut::Kinematics
