/*
 * Builds a rectangle in space from a centre, two axes and half lengths, and turns it back into
 * corners; the normal is worked out once, in the constructor, so later changes to the axes do not
 * reach it.
 */
#include "geometry/shapes/Rectangle3.h"

#include <fmt/format.h>

#include "geometry/distance/Distance3.h"

namespace undercut::geometry {

Rectangle3::Rectangle3(Vector3 center, Vector3 axis0, Vector3 axis1, Vector2 extents)
    : center(center), axis0(axis0), axis1(axis1), normal(Cross(axis0, axis1)), extents(extents) {}

Rectangle3 Rectangle3::CreateFromCornerPoints(Vector3 p0, Vector3 p1, Vector3 p2) {
    Vector3 axis0 = p1 - p0, axis1 = p2 - p1;
    const float length0 = VectorMath::Normalize(axis0, ZeroTolerance);
    const float length1 = VectorMath::Normalize(axis1, ZeroTolerance);
    // p0 and p2 are opposite corners, so their midpoint is the centre. The corners (0, 0, 0), (4,
    // 0, 0), (4, 2, 0) give centre (2, 1, 0) and extents (2, 1). The two sides must already be
    // perpendicular, as nothing here squares them up.
    return {(p0 + p2) * 0.5f, axis0, axis1, {length0 * 0.5f, length1 * 0.5f}};
}

std::array<Vector3, 4> Rectangle3::CalcVertices() const {
    const Vector3 e0 = axis0 * extents.x, e1 = axis1 * extents.y;
    return {center - e0 - e1, center + e0 - e1, center + e0 + e1, center - e0 + e1};
}

float Rectangle3::GetDistance(Vector3 point) const {
    return Distance3::PointRectangle3(point, *this);
}

std::string Rectangle3::ToString() const {
    return fmt::format("[center: {} axis0: {} axis1: {} normal: {} extents: {}]", VectorMath::ToString(center),
                       VectorMath::ToString(axis0), VectorMath::ToString(axis1), VectorMath::ToString(normal),
                       VectorMath::ToString(extents));
}

}  // namespace undercut::geometry
