/*
 * Defines the float vectors of two, three and four components and the rectangle. Each vector type
 * supplies its own components, `Dot` and arithmetic, and inherits from `VectorOperations` the
 * lengths, angles, interpolation and compound assignments built on them. The base receives the
 * derived type as its template parameter, so these calls are resolved at compile time and need no
 * virtual functions. Apart from the compound assignments, `Normalize` and the writable index
 * operators, the operations return new values and leave their operands alone.
 */
#pragma once

#include <cmath>

#include "base/Math.h"

namespace undercut {

/// What the three vector types share, written in terms of their `Dot` and arithmetic. Angles are in degrees.
template <class V>
struct VectorOperations {
    // Needs no square root, so comparisons of length use it against a squared limit: (3, 4) gives
    // 25, not 5.
    constexpr float SqrMagnitude() const { return V::Dot(Self(), Self()); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector shorter than 1e-5.
    V Normalized() const {
        // Dividing by a length near zero would give huge or infinite components. A NaN length also
        // fails the comparison and gives the zero vector.
        const float length = Magnitude();
        return length > 1e-5f ? Self() / length : V{};
    }
    void Normalize() { Self() = Normalized(); }

    static float Distance(V a, V b) { return (a - b).Magnitude(); }
    /// 0..180; 90 with a zero vector.
    static float Angle(V a, V b) {
        // Rounding can take the dot product of two unit vectors slightly past 1, where `acos`
        // returns NaN; the clamp prevents that.
        return std::acos(Math::Clamp(V::Dot(a.Normalized(), b.Normalized()), -1, 1)) * Math::Rad2Deg;
    }
    // A `t` outside 0..1 continues along the line beyond the ends: from 10 to 20, 1.5 gives 25.
    static constexpr V LerpUnclamped(V a, V b, float t) { return a + (b - a) * t; }
    static constexpr V Lerp(V a, V b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    // `max` must not be negative: squaring hides its sign, and a longer vector would come back
    // reversed.
    static V ClampMagnitude(V v, float max) { return v.SqrMagnitude() > max * max ? v.Normalized() * max : v; }
    static V MoveTowards(V from, V to, float maxDistance) {
        const float distance = Distance(from, to);
        // The last step returns `to` itself, so repeated calls arrive exactly: from 0 to 10 in
        // steps of 4 they give 4, 8, 10. The test for zero distance prevents a division by zero
        // when `maxDistance` is negative.
        return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
    }
    /// The part of `v` that lies along `axis`.
    static V Project(V v, V axis) {
        // Dividing by the squared length means that `axis` need not be a unit vector: (3, 4) on
        // (2, 0) gives 6 / 4 = 1.5 times the axis, which is (3, 0).
        const float squared = axis.SqrMagnitude();
        return squared > 0 ? axis * (V::Dot(v, axis) / squared) : V{};
    }
    /// Within 1e-5 of each other; `==` is exact.
    static bool Approximately(V a, V b) { return (a - b).SqrMagnitude() < 1e-10f; }

    friend constexpr V operator*(float factor, V v) { return v * factor; }
    constexpr V& operator+=(V other) { return Self() = Self() + other; }
    constexpr V& operator-=(V other) { return Self() = Self() - other; }
    constexpr V& operator*=(float factor) { return Self() = Self() * factor; }
    constexpr V& operator/=(float divisor) { return Self() = Self() / divisor; }

private:
    // The cast is valid only if V derives from `VectorOperations<V>`, naming itself; a type that
    // passes another type here has undefined behaviour.
    constexpr const V& Self() const { return static_cast<const V&>(*this); }
    constexpr V& Self() { return static_cast<V&>(*this); }
};

struct Vector2 : VectorOperations<Vector2> {
    float x = 0, y = 0;

    // The member initialisers make this the zero vector, which the base relies on when it returns
    // `V{}`.
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    static const Vector2 Zero, One, Right, Up;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works component by component, so the result may be neither argument: (1, 5) and (3, 2) give
    // (1, 2).
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }

    // The index is not checked: everything but 0 means y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
};
// The constants are defined after the struct because its type is incomplete inside its own body;
// `inline` lets several source files include the definitions.
inline constexpr Vector2 Vector2::Zero{0, 0}, Vector2::One{1, 1}, Vector2::Right{1, 0}, Vector2::Up{0, 1};

/// The world is left-handed: x right, y up, z forward, in metres.
struct Vector3 : VectorOperations<Vector3> {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a 2D value never turns into a 3D one unnoticed.
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}
    static const Vector3 Zero, One, Right, Up, Forward;

    constexpr Vector2 XY() const { return {x, y}; }
    /// As seen from above.
    constexpr Vector2 XZ() const { return {x, z}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments matters: Right with Up gives Forward, and Up with Right gives its
    // opposite. Parallel vectors give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
};
inline constexpr Vector3 Vector3::Zero{0, 0, 0}, Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Right{1, 0, 0}, Vector3::Up{0, 1, 0}, Vector3::Forward{0, 0, 1};

// w counts in `Dot`, and so in every inherited length and distance: (3, 4, 0, 1) has a squared
// magnitude of 26, not 25.
struct Vector4 : VectorOperations<Vector4> {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(Vector3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    // Drops w without dividing by it.
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
    constexpr bool operator==(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

/// An axis-aligned rectangle, from its corner with the least coordinates.
struct Rect {
    // Width and height are expected not to be negative; with a negative one `Contains` is false
    // for every point.
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // The least edges belong to the rectangle and the far ones do not, so a point on the border of
    // two neighbours lies in just one of them.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// Edges that only touch do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace undercut
