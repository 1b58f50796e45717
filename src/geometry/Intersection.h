#pragma once

namespace undercut::geometry {

/// The shape that two shapes have in common.
enum class IntersectionType { Empty = 0, Point = 1, Segment = 2, Ray = 3, Line = 4, Polygon = 5, Plane = 6, Other = 8 };

namespace Intersection {
inline constexpr float ParameterTolerance = 1e-5f;  // Widens the range of a ray or segment.
inline constexpr float ParallelTolerance = 1e-5f;
}  // namespace Intersection

}  // namespace undercut::geometry
