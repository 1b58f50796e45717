/*
 * Builds, blends and applies rotations, using GLM for the arithmetic and degrees at the interface.
 * Values pass through ToGlm and FromGlm, and angles are converted at the GLM calls. The factories
 * normalize their input vectors and fall back to Identity when one has no direction. Rotating a
 * vector presumes a unit quaternion; Lerp, Slerp and EulerAngles normalize for themselves.
 */
#include "base/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace undercut {
namespace {

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
glm::quat ToGlm(Quaternion q) {
    // GLM's constructor takes w first, while the struct keeps it last.
    return {q.w, q.x, q.y, q.z};
}
Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

float ToPositiveDegrees(float radians) {
    const float degrees = radians * Math::Rad2Deg;
    // -90 becomes 270, but a rounding error such as -0.00005 becomes 0 rather than almost 360.
    return degrees < -1e-4f ? degrees + 360 : std::fmax(degrees, 0.0f);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::Up) * AngleAxis(x, Vector3::Right) * AngleAxis(z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    axis.Normalize();
    return axis == Vector3::Zero ? Identity : FromGlm(glm::angleAxis(angle * Math::Deg2Rad, ToGlm(axis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward.Normalize();
    if (forward == Vector3::Zero) return Identity;
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    // Up runs along forward, so no right-hand direction follows from them; take the direct turn
    // instead.
    if (right == Vector3::Zero) return FromToRotation(Vector3::Forward, forward);
    // The columns are the images of x, y and z. Up is computed anew from the other two, so that
    // all three are perpendicular even when the given up is tilted.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from.Normalize();
    to.Normalize();
    if (from == Vector3::Zero || to == Vector3::Zero) return Identity;
    return FromGlm(glm::quat(ToGlm(from), ToGlm(to)));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Math::Clamp01(t);
    // q and -q are the same rotation. A negative dot product means b is the farther of its two
    // forms, so its sign is flipped.
    const float side = Math::Sign(glm::dot(ToGlm(a), ToGlm(b)));
    return FromGlm(glm::normalize(ToGlm(a) * (1 - t) + ToGlm(b) * (side * t)));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return FromGlm(glm::normalize(glm::slerp(ToGlm(a), ToGlm(b), Math::Clamp01(t))));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The dot product is the cosine of half the angle. Its sign is dropped because q and -q are
    // equal rotations, and the cap keeps rounding above 1 from giving not-a-number.
    return 2 * std::acos(std::fmin(std::abs(glm::dot(ToGlm(a), ToGlm(b))), 1.0f)) * Math::Rad2Deg;
}

Vector3 Quaternion::EulerAngles() const {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(ToGlm(*this)));  // Indexed by column, then row.
    // The horizontal length of the turned +z axis; it nears 0 when looking straight up or down.
    const float level = std::hypot(m[2][0], m[2][2]);
    // Level is never negative, so pitch stays within a quarter turn of 0: looking up by 30 degrees
    // gives 330.
    const float pitch = ToPositiveDegrees(std::atan2(-m[2][1], level));
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-5f) return {pitch, ToPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, ToPositiveDegrees(std::atan2(m[2][0], m[2][2])), ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::operator*(Quaternion other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Quaternion::operator*(Vector3 point) const {
    const glm::vec3 turned = ToGlm(*this) * ToGlm(point);
    return {turned.x, turned.y, turned.z};
}

}  // namespace undercut
