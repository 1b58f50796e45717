#pragma once

#include <array>

#include "geometry/math/VectorMath.h"

namespace undercut::geometry {

/// A solid rectangle in space, reaching `extents` both ways along two perpendicular unit axes.
struct Rectangle3 {
    Rectangle3() = default;
    Rectangle3(Vector3 center, Vector3 axis0, Vector3 axis1, Vector2 extents);
    /// From three corners in a row.
    static Rectangle3 CreateFromCornerPoints(Vector3 p0, Vector3 p1, Vector3 p2);

    /// Counter-clockwise around the normal.
    std::array<Vector3, 4> CalcVertices() const;
    float GetDistance(Vector3 point) const;
    std::string ToString() const;

    Vector3 center;
    Vector3 axis0;
    Vector3 axis1;
    Vector3 normal;
    Vector2 extents;
};

}  // namespace undercut::geometry
