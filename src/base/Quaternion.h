#pragma once

#include "base/Vector.h"

namespace undercut {

/// A rotation. Angles are in degrees; Euler angles turn about z, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quaternion Identity;
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Turns +z to `forward`; no rotation for a zero vector.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Both clamp t and take the shorter way round.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Angle(Quaternion a, Quaternion b);

    /// Each in [0, 360).
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    /// `other` first, then this.
    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 point) const;
    constexpr bool operator==(const Quaternion&) const = default;
};
inline constexpr Quaternion Quaternion::Identity{};

}  // namespace undercut
