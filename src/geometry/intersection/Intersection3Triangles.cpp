#include "geometry/intersection/Intersection2.h"
#include "geometry/intersection/Intersection3.h"
#include "geometry/intersection/IntersectionHelpers.h"

namespace undercut::geometry::Intersection3 {

namespace {

using Intersection::CornerSides;

/// The corners' signed distances from a plane, and their sides.
CornerSides TrianglePlaneRelations(const Triangle3& triangle, const Plane3& plane) {
    const auto vertices = triangle.GetVertices();
    return CornerSides([&](int i) { return plane.GetSignedDistance(vertices[i]); });
}

/// +1 outside the counter-clockwise triangle, -1 strictly inside, 0 on its boundary.
int PointInTriangle2(Vector2 p, Vector2 q0, Vector2 q1, Vector2 q2) {
    const float s12 = DotPerp(p - q1, q2 - q1), s02 = DotPerp(p - q0, q2 - q0), s01 = DotPerp(p - q0, q1 - q0);
    if (s12 > ZeroTolerance || s02 < -ZeroTolerance || s01 > ZeroTolerance) return 1;
    if (s02 > ZeroTolerance && s12 < -ZeroTolerance && s01 < -ZeroTolerance) return -1;
    return 0;
}

/// Flattening onto two coordinates of a plane, and back by solving the plane's equation for the dropped one.
struct Flattening {
    explicit Flattening(const Plane3& plane) : plane(plane), flat(VectorMath::GetProjectionPlane(plane.normal)) {}

    Vector2 Flatten(Vector3 point) const { return VectorMath::ToVector2(point, flat); }
    Triangle2 Flatten(const Triangle3& triangle) const {
        return {Flatten(triangle.v0), Flatten(triangle.v1), Flatten(triangle.v2)};
    }
    Vector3 Lift(Vector2 point) const {
        const Vector3 n = plane.normal;
        const float c = plane.constant;
        switch (flat) {
            case ProjectionPlane::XY: return {point.x, point.y, (c - n.x * point.x - n.y * point.y) / n.z};
            case ProjectionPlane::XZ: return {point.x, (c - n.x * point.x - n.z * point.y) / n.y, point.y};
            case ProjectionPlane::YZ: break;
        }
        return {(c - n.y * point.x - n.z * point.y) / n.x, point.x, point.y};
    }

    Plane3 plane;
    ProjectionPlane flat;
};

/// A corner of one triangle that lies on the other's plane, where it meets the other or not.
bool ContainsPoint(const Triangle3& triangle, const Plane3& plane, Vector3 point,
                   Triangle3Triangle3Intersection& result) {
    result = {};
    Vector3 u, v;
    VectorMath::CompleteBasis(u, v, plane.normal);
    const auto flatten = [&](Vector3 offset) { return Vector2(Dot(u, offset), Dot(v, offset)); };
    if (PointInTriangle2(flatten(point - triangle.v0), {}, flatten(triangle.v1 - triangle.v0),
                         flatten(triangle.v2 - triangle.v0)) > 0) {
        return false;
    }
    result.type = IntersectionType::Point;
    result.touching = true;
    result.AddPoint(point);
    return true;
}

/// The part of a segment on the triangle's plane that lies in the triangle.
bool IntersectsSegment(const Plane3& plane, const Triangle3& triangle, Vector3 end0, Vector3 end1, bool touching,
                       Triangle3Triangle3Intersection& result) {
    result = {};
    const Flattening flattening(plane);
    Segment2Triangle2Intersection flat;
    if (!Intersection2::FindSegmentTriangle(Segment2(flattening.Flatten(end0), flattening.Flatten(end1)),
                                            flattening.Flatten(triangle), flat)) {
        return false;
    }
    result.type = flat.type;
    result.touching = flat.type == IntersectionType::Segment ? touching : true;
    result.AddPoint(flattening.Lift(flat.point0));
    if (flat.type == IntersectionType::Segment) result.AddPoint(flattening.Lift(flat.point1));
    return true;
}

/// Both triangles in one plane: their overlap there, both turned counter-clockwise first.
bool GetCoplanarIntersection(const Plane3& plane, const Triangle3& triangle0, const Triangle3& triangle1,
                             Triangle3Triangle3Intersection& result) {
    result = {};
    const Flattening flattening(plane);
    const auto counterClockwise = [&](const Triangle3& triangle) {
        Triangle2 flat = flattening.Flatten(triangle);
        if (flat.CalcDeterminant() < 0) std::swap(flat.v1, flat.v2);
        return flat;
    };
    Triangle2Triangle2Intersection flat;
    if (!Intersection2::FindTriangleTriangle(counterClockwise(triangle0), counterClockwise(triangle1), flat)) {
        return false;
    }
    result.type = IntersectionType::Plane;
    result.coplanarType = flat.type;
    for (int i = 0; i < flat.quantity; ++i) result.AddPoint(flattening.Lift(flat.GetPoint(i)));
    return true;
}

}  // namespace

// What the find says, triangles in one plane included, so that the two agree where the triangles only touch, or
// where one lies against the other along an edge, which separating axes decide by their own rounding.
bool TestTriangleTriangle(const Triangle3& triangle0, const Triangle3& triangle1, IntersectionType* type) {
    Triangle3Triangle3Intersection result;
    const bool found = FindTriangleTriangle(triangle0, triangle1, result, true);
    if (type) {
        *type = !found                                   ? IntersectionType::Empty
                : result.type == IntersectionType::Plane ? IntersectionType::Plane
                                                         : IntersectionType::Other;
    }
    return found;
}

bool FindTriangleTriangle(const Triangle3& triangle0, const Triangle3& triangle1,
                          Triangle3Triangle3Intersection& result, bool reportCoplanar) {
    result = {};
    const Plane3 plane0(triangle0.v0, triangle0.v1, triangle0.v2);
    if (plane0.normal == Vector3()) {
        // A triangle with no area spans no plane to measure the other against: the other's serves, if it has one.
        if (Plane3(triangle1.v0, triangle1.v1, triangle1.v2).normal == Vector3()) return false;
        return FindTriangleTriangle(triangle1, triangle0, result, reportCoplanar);
    }
    const CornerSides sides = TrianglePlaneRelations(triangle1, plane0);
    const auto w = triangle1.GetVertices();
    const auto& d = sides.distances;
    if (sides.IsOneSide()) return false;
    if (sides.zero == 3) return reportCoplanar && GetCoplanarIntersection(plane0, triangle0, triangle1, result);

    if (sides.positive == 0 || sides.negative == 0) {
        // Triangle 1 rests on plane 0 with an edge or a corner.
        if (sides.zero == 2) {
            const int i = sides.signs[0] != 0 ? 0 : sides.signs[1] != 0 ? 1 : 2;
            return IntersectsSegment(plane0, triangle0, w[(i + 2) % 3], w[(i + 1) % 3], true, result);
        }
        return ContainsPoint(triangle0, plane0, w[sides.Find(0)], result);
    }

    const Plane3 plane1(triangle1.v0, triangle1.v1, triangle1.v2);
    if (TrianglePlaneRelations(triangle0, plane1).IsOneSide()) return false;
    if (sides.zero == 0) {
        // One corner lies alone on its side: cut the two edges that leave it.
        const int i = sides.Find(sides.positive == 1 ? 1 : -1), iM = (i + 2) % 3, iP = (i + 1) % 3;
        const Vector3 x0 = w[i] + (w[iM] - w[i]) * (d[i] / (d[i] - d[iM]));
        const Vector3 x1 = w[i] + (w[iP] - w[i]) * (d[i] / (d[i] - d[iP]));
        return IntersectsSegment(plane0, triangle0, x0, x1, false, result);
    }
    // One corner on the plane, the other two either side of it.
    const int i = sides.Find(0), iM = (i + 2) % 3, iP = (i + 1) % 3;
    const Vector3 x = w[iM] + (w[iP] - w[iM]) * (d[iM] / (d[iM] - d[iP]));
    return IntersectsSegment(plane0, triangle0, w[i], x, false, result);
}

}  // namespace undercut::geometry::Intersection3
