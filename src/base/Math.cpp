/*
 * Eases, compares and wraps single-precision values. The functions keep no state: SmoothDamp
 * leaves its velocity with the caller, who passes the same variable back on the next step.
 * PingPong and DeltaAngle are both built on Repeat.
 */
#include "base/Math.h"

#include <algorithm>

namespace undercut::Math {

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

// Lands exactly on the target once it is within maxDelta; a negative maxDelta moves away from it.
float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    // Capping the distance still to cover is what limits the speed; the spring then aims at
    // current - offset instead of the target.
    const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float decay = std::exp(-stiffness * deltaTime);
    velocity = (velocity - stiffness * drift) * decay;
    const float next = current - offset + (offset + drift) * decay;
    if ((target > current) != (next > target)) return next;
    velocity = 0;  // It would overshoot.
    return target;
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double outside int's range is undefined, so it is clamped first; a double holds
    // both limits exactly.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The comparison is strict, so without the tiny floor 0 would not equal 0.
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float Repeat(float value, float length) {
    // For length 360, -30 is in lap -1 and gives 330. The clamp catches rounding just past either
    // end.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // For length 3, a value of 5 has turned back at 3 and gives 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

}  // namespace undercut::Math
