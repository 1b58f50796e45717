#pragma once

#include <concepts>
#include <string>

#include "base/Vector.h"

namespace undercut::geometry {

/// A length, determinant or dot product below this counts as zero.
inline constexpr float ZeroTolerance = 1e-5f;

template <class V>
concept Planar = std::same_as<V, Vector2>;
template <class V>
concept Spatial = std::same_as<V, Vector3>;
template <class V>
inline constexpr int DimensionOf = Planar<V> ? 2 : 3;

/// The two coordinates that a flattened point keeps.
enum class ProjectionPlane { XY = 0, XZ = 1, YZ = 2 };

/// Vector products, frames and conversions.
namespace VectorMath {

inline constexpr Vector2 Vector2Zero{0, 0}, Vector2One{1, 1}, Vector2UnitX{1, 0}, Vector2UnitY{0, 1};
inline constexpr Vector2 Vector2PositiveInfinity{Math::Infinity, Math::Infinity};
inline constexpr Vector2 Vector2NegativeInfinity = -Vector2PositiveInfinity;
inline constexpr Vector3 Vector3Zero{0, 0, 0}, Vector3One{1, 1, 1};
inline constexpr Vector3 Vector3UnitX{1, 0, 0}, Vector3UnitY{0, 1, 0}, Vector3UnitZ{0, 0, 1};
inline constexpr Vector3 Vector3PositiveInfinity{Math::Infinity, Math::Infinity, Math::Infinity};
inline constexpr Vector3 Vector3NegativeInfinity = -Vector3PositiveInfinity;

template <class V>
constexpr float Dot(V a, V b) {
    return V::Dot(a, b);
}
/// Positive when b lies counter-clockwise of a.
constexpr float DotPerp(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
/// Turned a quarter clockwise.
constexpr Vector2 Perp(Vector2 v) {
    return {v.y, -v.x};
}
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return Vector3::Cross(a, b);
}
/// Zero for parallel vectors.
Vector3 UnitCross(Vector3 a, Vector3 b);

/// Gives the former length. A vector shorter than `epsilon` becomes zero and gives 0.
template <class V>
float Normalize(V& v, float epsilon = ZeroTolerance);
/// Makes (u, v, w) a right-handed orthonormal frame around the unit vector w.
void CompleteBasis(Vector3& u, Vector3& v, Vector3 w);

/// The plane that drops the largest coordinate of the normal, so that a flat shape keeps most of its area.
ProjectionPlane GetProjectionPlane(Vector3 normal);
Vector2 ToVector2(Vector3 v, ProjectionPlane plane = ProjectionPlane::XY);
Vector2 ToVector2XZ(Vector3 v);
Vector2 ToVector2YZ(Vector3 v);
Vector3 ToVector3(Vector2 v);

std::string ToString(Vector2 v);
std::string ToString(Vector3 v);

}  // namespace VectorMath

// Nearly every formula of the library is written in these.
using VectorMath::Cross;
using VectorMath::Dot;
using VectorMath::DotPerp;
using VectorMath::Perp;
using VectorMath::UnitCross;

}  // namespace undercut::geometry
