/*
 * Intersects boxes, spheres, capsules, planes and triangles with one another. Tests compare
 * distances or projected half widths and mostly count touching as meeting, while the finds also
 * sort out the kind of contact and build the shape shared. Near-parallel directions and near-zero
 * distances are settled by tolerances before any division or sign test depends on them. The plane
 * and triangle functions share one set of snapped distances, so both see the same corners as lying
 * on the plane.
 */
#include "geometry/distance/Distance3.h"
#include "geometry/intersection/Intersection3.h"
#include "geometry/intersection/IntersectionHelpers.h"

namespace undercut::geometry::Intersection3 {

namespace {

/// Above this the cosine between two unit vectors makes them parallel.
constexpr float ParallelCosine = 1 - ZeroTolerance;

}  // namespace

bool FindAxisAlignedBoxAxisAlignedBox(const AxisAlignedBox3& box0, const AxisAlignedBox3& box1,
                                      AxisAlignedBox3& overlap) {
    return Intersection::OverlapAxisAlignedBoxes(box0, box1, overlap);
}

bool TestAxisAlignedBoxSphere(const AxisAlignedBox3& box, const Sphere3& sphere) {
    return Intersection::BallReachesBox(sphere.center, sphere.radius, box);
}

bool TestBoxSphere(const Box3& box, const Sphere3& sphere) {
    return Intersection::BallReachesBox(sphere.center, sphere.radius, box);
}

// A capsule is everything within its radius of a segment, so it reaches the box when the segment
// comes at least that close.
bool TestBoxCapsule(const Box3& box, const Capsule3& capsule) {
    return Distance3::Segment3Box3(capsule.segment, box) <= capsule.radius;
}

// Looks for an axis along which the boxes' projections are apart; two convex boxes are disjoint
// exactly when a face normal of either, or a cross product of an edge from each, is such an axis.
// Touching counts as meeting, since only a strictly larger gap separates.
bool TestBoxBox(const Box3& box0, const Box3& box1) {
    const auto& a = box0.axes;
    const auto& b = box1.axes;
    const Vector3 ea = box0.extents, eb = box1.extents;
    const Vector3 delta = box1.center - box0.center;
    float c[3][3], absC[3][3], ad[3];
    bool parallelPair = false;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Each axis of the second box in terms of the first's. The absolute values give
            // projected half widths, the signed ones are needed for the cross products.
            c[i][j] = Dot(a[i], b[j]);
            absC[i][j] = std::abs(c[i][j]);
            parallelPair |= absC[i][j] > ParallelCosine;
        }
        ad[i] = Dot(a[i], delta);
    }
    // The faces of either box.
    for (int i = 0; i < 3; ++i) {
        // The centres' distance along the axis against the sum of both half widths. For aligned
        // boxes with extents of 1, centres 2.5 apart are separated, as 2.5 > 1 + 1, while centres
        // 2 apart touch.
        if (std::abs(ad[i]) > ea[i] + (eb[0] * absC[i][0] + eb[1] * absC[i][1] + eb[2] * absC[i][2])) return false;
    }
    for (int j = 0; j < 3; ++j) {
        if (std::abs(Dot(delta, b[j])) > eb[j] + (ea[0] * absC[0][j] + ea[1] * absC[1][j] + ea[2] * absC[2][j])) {
            return false;
        }
    }
    // With two axes parallel the edge cross products vanish, and the faces have decided.
    if (parallelPair) return true;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float reach =
                ea[i1] * absC[i2][j] + ea[i2] * absC[i1][j] + eb[j1] * absC[i][j2] + eb[j2] * absC[i][j1];
            // The centres' offset along the cross product of a[i] and b[j], worked out from the
            // stored dot products. That cross product is not of unit length, but reach is scaled
            // by the same factor, so the comparison holds.
            if (std::abs(ad[i2] * c[i1][j] - ad[i1] * c[i2][j]) > reach) return false;
        }
    }
    return true;
}

bool TestPlaneAxisAlignedBox(const Plane3& plane, const AxisAlignedBox3& box) {
    Vector3 lowest, highest;  // The corners furthest against and along the normal.
    for (int i = 0; i < 3; ++i) {
        // The sign of each normal component picks the corner, so two corners stand for all eight.
        // Where a component is 0, either choice gives the same distance.
        lowest[i] = plane.normal[i] >= 0 ? box.min[i] : box.max[i];
        highest[i] = plane.normal[i] >= 0 ? box.max[i] : box.min[i];
    }
    return plane.GetSignedDistance(lowest) < 0 && plane.GetSignedDistance(highest) > 0;
}

bool TestPlaneBox(const Plane3& plane, const Box3& box) {
    float reach = 0;
    // Half the box's width along the normal. The plane meets the box when the centre is no further
    // away than that.
    for (int i = 0; i < 3; ++i) reach += std::abs(box.extents[i] * Dot(plane.normal, box.axes[i]));
    return reach >= std::abs(plane.GetSignedDistance(box.center));
}

bool TestPlanePlane(const Plane3& plane0, const Plane3& plane1) {
    return std::abs(Dot(plane0.normal, plane1.normal)) < ParallelCosine;
}

bool FindPlanePlane(const Plane3& plane0, const Plane3& plane1, Plane3Plane3Intersection& result) {
    result = {};
    const Vector3 u0 = plane0.normal, u1 = plane1.normal;
    const float c0 = plane0.constant, c1 = plane1.constant;
    const float d = Dot(u0, u1);
    if (std::abs(d) >= ParallelCosine) {
        // Opposite normals describe the same plane with opposite constants.
        const float other = d >= 0 ? -c1 : c1;
        // For normals that point opposite ways, constants 2 and -2 describe one plane: other is
        // then -2 and the sum is 0.
        if (std::abs(c0 + other) >= ZeroTolerance) return false;
        result.type = IntersectionType::Plane;
        return true;
    }
    // Solves for the point u0 * k0 + u1 * k1 that satisfies both planes, where a plane is the
    // points whose dot product with the normal equals its constant. With normals along x and y and
    // constants 2 and 3, d is 0 and the point is (2, 3, 0). The parallel case has returned by now,
    // so 1 - d * d is not 0.
    const float k = 1 / (1 - d * d), k0 = k * (c0 - d * c1), k1 = k * (c1 - d * c0);
    result.type = IntersectionType::Line;
    result.line = Line3(u0 * k0 + u1 * k1, UnitCross(u0, u1));
    return true;
}

bool TestPlaneSphere(const Plane3& plane, const Sphere3& sphere) {
    return std::abs(plane.GetSignedDistance(sphere.center)) <= sphere.radius + ZeroTolerance;
}

bool FindPlaneSphere(const Plane3& plane, const Sphere3& sphere, Plane3Sphere3Intersection& result) {
    result = {};
    const float distance = plane.GetSignedDistance(sphere.center), away = std::abs(distance), r = sphere.radius;
    if (away > r + ZeroTolerance) return false;
    if (away >= r - ZeroTolerance) {
        result.type = IntersectionType::Point;
        return true;
    }
    result.type = IntersectionType::Other;
    // The signed distance moves the centre onto the plane from either side, and the radius follows
    // from Pythagoras: a sphere of radius 5 cut 3 from its centre gives a circle of radius 4.
    result.circle =
        Circle3(sphere.center - plane.normal * distance, plane.normal, std::sqrt(std::abs(r * r - away * away)));
    return true;
}

namespace {

/// The corners' signed distances, with those within the overlap tolerance set to 0.
std::array<float, 3> SnappedDistances(const Plane3& plane, const Triangle3& triangle) {
    std::array<float, 3> distances;
    const auto vertices = triangle.GetVertices();
    for (int i = 0; i < 3; ++i) {
        distances[i] = plane.GetSignedDistance(vertices[i]);
        if (std::abs(distances[i]) <= Intersection::OverlapTolerance) distances[i] = 0;
    }
    return distances;
}

}  // namespace

bool TestPlaneTriangle(const Plane3& plane, const Triangle3& triangle) {
    const auto d = SnappedDistances(plane, triangle);
    // Meets unless all corners are strictly on one side; a snapped corner is on neither.
    return !(d[0] > 0 && d[1] > 0 && d[2] > 0) && !(d[0] < 0 && d[1] < 0 && d[2] < 0);
}

bool FindPlaneTriangle(const Plane3& plane, const Triangle3& triangle, Plane3Triangle3Intersection& result) {
    result = {};
    const auto d = SnappedDistances(plane, triangle);
    const auto v = triangle.GetVertices();
    // First the crossings of the edges whose ends lie on opposite sides, then the corners on the plane.
    for (const auto& [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
        // The crossing divides the edge in the ratio of the distances: for 2 and -1 it lies 2 / 3
        // of the way from v[i] to v[j]. Snapped corners give a product of 0, so they are not added
        // here as well as below.
        if (d[i] * d[j] < 0) result.AddPoint(v[i] + (v[j] - v[i]) * (d[i] / (d[i] - d[j])));
    }
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) result.AddPoint(v[i]);
    }
    const IntersectionType types[] = {IntersectionType::Empty, IntersectionType::Point, IntersectionType::Segment,
                                      IntersectionType::Polygon};
    // The count cannot exceed 3: two crossed edges leave no corner on the plane, one leaves at
    // most one, and three points arise only when the whole triangle lies in it.
    result.type = types[result.quantity];
    return result.type != IntersectionType::Empty;
}

bool TestSphereSphere(const Sphere3& sphere0, const Sphere3& sphere1) {
    const float sum = sphere0.radius + sphere1.radius;
    // Compares squares, which needs no root. A sphere inside the other counts as meeting too, as
    // it does in the find.
    return (sphere1.center - sphere0.center).SqrMagnitude() <= sum * sum;
}

bool FindSphereSphere(const Sphere3& sphere0, const Sphere3& sphere1, Sphere3Sphere3Intersection& result) {
    using enum SphereSphereIntersectionType;
    result = {};
    const Vector3 c0 = sphere0.center, c1 = sphere1.center, u = c1 - c0, unit = u.Normalized();
    const float r0 = sphere0.radius, r1 = sphere1.radius;
    // length is the squared distance between the centres, so it is compared with squared radii
    // throughout.
    const float length = u.SqrMagnitude(), sum = r0 + r1, difference = r0 - r1;
    // Has to come first: equal spheres would otherwise fall into the later branches, where the
    // direction between the centres means nothing.
    if (length < ZeroTolerance * ZeroTolerance && std::abs(difference) < ZeroTolerance) {
        result.kind = Same;
    } else if (length > sum * sum) {
        return false;
    } else if (length == sum * sum) {
        result.kind = Point;
        result.contactPoint = c0 + unit * r0;
    } else if (length < difference * difference) {
        // Spheres with one centre but different radii also end here, which is why the contact
        // point does not use unit.
        result.kind = difference <= 0 ? FirstInsideSecond : SecondInsideFirst;
        result.contactPoint = (c0 + c1) * 0.5f;
    } else if (length > difference * difference) {
        // The circle's centre as a fraction of the way from c0 to c1. For radii 3 and 4 with
        // centres 5 apart, t is (-7 / 25 + 1) / 2 = 0.36, so the centre is 1.8 from c0 and the
        // radius is the root of 9 - 3.24, or 2.4.
        const float t = (difference * sum / length + 1) * 0.5f;
        result.kind = Circle;
        result.circle = Circle3(c0 + u * t, unit, std::sqrt(std::abs(r0 * r0 - length * t * t)));
    } else if (difference <= 0) {
        result.kind = FirstInsideSecondPoint;
        // The spheres touch on the far side of c0 as seen from c1. With radii 1 and 3 and centres
        // at 0 and 2 on an axis, that is 2 - 3 = -1.
        result.contactPoint = c1 - unit * r1;
    } else {
        result.kind = SecondInsideFirstPoint;
        result.contactPoint = c0 + unit * r0;
    }
    return true;
}

}  // namespace undercut::geometry::Intersection3
