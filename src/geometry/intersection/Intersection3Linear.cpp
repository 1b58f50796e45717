/*
 * Intersects lines, rays and segments with solid boxes, planes, flat shapes, sphere surfaces and
 * triangles. The public functions are thin: they hand their component over as a
 * `LinearComponent3`, with an origin, a direction and a parameter range, to a helper in the
 * unnamed namespace that serves all three kinds. Spheres differ, since the range decides which
 * roots count, so line, ray and segment each have their own find over shared terms. The tests run
 * the matching find and drop its points, except for `TestSegmentPlane`, which looks at the
 * segment's ends. The finds reset or overwrite the record before their first exit, so a miss
 * leaves no values from an earlier call.
 */
#include "geometry/intersection/Intersection3.h"
#include "geometry/intersection/IntersectionHelpers.h"

namespace undercut::geometry::Intersection3 {

namespace {

using Intersection::ParallelTolerance;
using Intersection::ParameterTolerance;
using Intersection::TestByFind;

// A ray is what remains once line and segment are ruled out.
IntersectionType KindOf(const LinearComponent3& component) {
    return component.IsLine()      ? IntersectionType::Line
           : component.IsSegment() ? IntersectionType::Segment
                                   : IntersectionType::Ray;
}

bool FindLinearBox(const LinearComponent3& component, const Box3& box, PointPairIntersection<Vector3>& result) {
    result = Intersection::ClipToBox(component, box);
    return result.type != IntersectionType::Empty;
}

/// What the find says, so that the two agree where the component only touches the box, which a test of its own
/// would decide by its own rounding.
bool TestLinearBox(const LinearComponent3& component, const Box3& box) {
    PointPairIntersection<Vector3> result;
    return FindLinearBox(component, box, result);
}

/// A component that crosses the plane does so at one point; one that lies in it meets it as its own kind.
bool FindLinearPlane(const LinearComponent3& component, const Plane3& plane, SurfaceIntersection3& result) {
    result = {};
    const float heading = Dot(component.direction, plane.normal);
    const float distance = plane.GetSignedDistance(component.origin);
    if (std::abs(heading) > ParallelTolerance) {
        // Moving by t changes the signed distance by t * heading, so it reaches 0 at -distance /
        // heading: from 3 above the plane with a heading of -0.5, t is 6. The check on the heading
        // keeps this division away from 0.
        const float t = -distance / heading;
        // The infinite line crosses the plane here, but a ray or segment may start after that
        // point or stop before it.
        if (!component.Covers(t, ParameterTolerance)) return false;
        result.type = IntersectionType::Point;
        result.point = component.Eval(t);
        result.parameter = component.Reported(t);
    } else if (std::abs(distance) <= Intersection::OverlapTolerance) {
        // No single point stands for the overlap, so point and parameter keep the zeros from the
        // reset. A parallel component further off than the tolerance leaves the type `Empty`.
        result.type = KindOf(component);
    }
    return result.type != IntersectionType::Empty;
}

/// Where a component passes through the plane of a flat shape, if that point lies inside the shape. The distance is
/// the component's origin's, signed along the normal.
template <class Inside>
bool FindLinearFlat(const LinearComponent3& component, Vector3 normal, float distance, Inside inside,
                    SurfaceIntersection3& result) {
    result = {};
    const float heading = Dot(component.direction, normal);
    if (std::abs(heading) <= ParallelTolerance) return false;  // Also when it lies in the plane.
    const float t = -distance / heading;
    if (!component.Covers(t, ParameterTolerance)) return false;
    const Vector3 point = component.Eval(t);
    // The shape is asked last, when the point is known to lie on the plane and within the
    // component's range. The predicates rely on the first, and a miss is spared the cost of the
    // polygon's projection.
    if (!inside(point)) return false;
    result.type = IntersectionType::Point;
    result.point = point;
    result.parameter = component.Reported(t);
    return true;
}

bool FindLinearCircle(const LinearComponent3& component, const Circle3& circle, SurfaceIntersection3& result) {
    // The point is already in the circle's plane, so its plain distance from the centre decides.
    // The circle counts as a filled disc with its rim: for radius 2, points 1 and 2 away from the
    // centre are both hits.
    const auto inside = [&](Vector3 point) {
        return (point - circle.center).SqrMagnitude() <= circle.radius * circle.radius;
    };
    return FindLinearFlat(component, circle.normal, Dot(circle.normal, component.origin - circle.center), inside,
                          result);
}

bool FindLinearRectangle(const LinearComponent3& component, const Rectangle3& rectangle, SurfaceIntersection3& result) {
    const auto inside = [&](Vector3 point) { return IsPointInRectangle(point, rectangle); };
    return FindLinearFlat(component, rectangle.normal, Dot(rectangle.normal, component.origin - rectangle.center),
                          inside, result);
}

bool FindLinearPolygon(const LinearComponent3& component, const Polygon3& polygon, SurfaceIntersection3& result) {
    const Plane3& plane = polygon.GetPlane();
    // The containment test is done in two dimensions. Polygon and point must be flattened with the
    // same projection, or they would be compared in different coordinates. The flattened polygon
    // is built again on each call that gets this far, so many queries against one large polygon
    // repeat that work.
    const auto inside = [&](Vector3 point) {
        const ProjectionPlane flat = VectorMath::GetProjectionPlane(plane.normal);
        return Polygon2::CreateProjected(polygon, flat).ContainsSimple(VectorMath::ToVector2(point, flat));
    };
    return FindLinearFlat(component, plane.normal, plane.GetSignedDistance(component.origin), inside, result);
}

/// Writes the points at t0, and at t1 for two.
void SetSpherePoints(const LinearComponent3& component, int count, float t0, float t1,
                     ParametricIntersection<Vector3>& result) {
    // The record must have been cleared by the caller: with a count of 1, t1 is ignored and the
    // second point and parameter are not written. For two points the callers pass the smaller root
    // first, so point0 is where the component enters.
    result.type = count == 2 ? IntersectionType::Segment : IntersectionType::Point;
    result.quantity = count;
    result.point0 = component.Eval(t0);
    result.parameter0 = component.Reported(t0);
    if (count == 2) {
        result.point1 = component.Eval(t1);
        result.parameter1 = component.Reported(t1);
    }
}

/// The terms of the sphere's equation along a component: a0 is the origin's squared distance beyond the surface,
/// a1 the origin's offset from the centre along the direction.
struct SphereTerms {
    // Putting origin + t * direction into the sphere's equation gives t * t + 2 * a1 * t + a0 = 0,
    // which has no factor on t * t only because the direction has unit length. The roots are -a1 -
    // Root() and -a1 + Root(). From 3 away, heading straight at the centre of a sphere of radius
    // 1, a0 is 8, a1 is -3 and the discriminant is 1, so the roots are 2 and 4.
    SphereTerms(const LinearComponent3& component, const Sphere3& sphere) {
        const Vector3 delta = component.origin - sphere.center;
        a0 = delta.SqrMagnitude() - sphere.radius * sphere.radius;
        a1 = Dot(component.direction, delta);
        discriminant = a1 * a1 - a0;
    }
    // Needs a discriminant of at least 0, otherwise the result is NaN. The finds branch on the
    // discriminant, or on a0, before they call it.
    float Root() const { return std::sqrt(discriminant); }

    // The discriminant is the square of half the chord the line cuts from the sphere, so it is 0
    // for a tangent and negative for a miss. a0 is also the product of the two roots and -2 * a1
    // their sum, which is how the ray find tells their signs.
    float a0, a1, discriminant;
};

/// Through the triangle's inside or boundary. The weights and the parameter are worked out scaled by the determinant,
/// and divided by it once the point is known to be a hit.
bool FindLinearTriangle(const LinearComponent3& component, const Triangle3& triangle,
                        BarycentricIntersection3& result) {
    result = {};
    const Vector3 delta = component.origin - triangle.v0;
    const Vector3 edge1 = triangle.v1 - triangle.v0, edge2 = triangle.v2 - triangle.v0;
    // Not normalised: its length is twice the triangle's area, and the determinant, weights and
    // range below all carry that factor until the final division.
    const Vector3 normal = Cross(edge1, edge2);
    float determinant = Dot(component.direction, normal);
    float sign = 1;
    if (determinant < -ParallelTolerance) {
        // Turning the determinant positive lets a triangle be hit from either side with one set of
        // comparisons. The same sign must then go into b1, b2 and r.
        sign = -1;
        determinant = -determinant;
    } else if (determinant <= ParallelTolerance) {
        return false;  // Parallel to the plane, also when lying in it.
    }
    // Take corners (0,0,0), (1,0,0), (0,1,0) and a start at (0.25,0.25,1) heading along (0,0,-1).
    // The determinant is -1, so sign is -1 and determinant becomes 1. b1 and b2 both come to 0.25
    // and r to 1, so the hit is at t = 1 with weights 0.5, 0.25 and 0.25.
    const float b1 = sign * Dot(component.direction, Cross(delta, edge2));
    if (b1 < -ZeroTolerance) return false;
    const float b2 = sign * Dot(component.direction, Cross(edge1, delta));
    if (b2 < -ZeroTolerance || b1 + b2 > determinant + ZeroTolerance) return false;
    const float r = -sign * Dot(delta, normal);
    // The range is scaled by the determinant too; for a line it is unbounded.
    const float tolerance = component.IsSegment() ? ZeroTolerance : ParameterTolerance;
    // Comparing r with the scaled range puts off the division until a hit is certain. It works
    // only because the determinant is positive by now; a negative one would turn both comparisons
    // round.
    if (r < component.min * determinant - tolerance || r > component.max * determinant + tolerance) return false;

    const float t = r / determinant;
    result.type = IntersectionType::Point;
    result.point = component.Eval(t);
    result.parameter = component.Reported(t);
    result.barycentric1 = b1 / determinant;
    result.barycentric2 = b2 / determinant;
    // Taken from the other two so that the weights add up to 1. At an edge it can come out
    // slightly below 0, because the checks above allow b1 + b2 to pass the determinant by the
    // tolerance.
    result.barycentric0 = 1 - result.barycentric1 - result.barycentric2;
    return true;
}

}  // namespace

bool IsPointInRectangle(Vector3 point, const Rectangle3& rectangle) {
    const Vector3 delta = point - rectangle.center;
    // These are the offset's coordinates along the rectangle's axes. The part along the normal
    // drops out, so a point off the plane is judged by its foot. The extents are half sizes and
    // the border counts: with extents.x at 2, s may run from -2 to 2.
    const float s = Dot(delta, rectangle.axis0), t = Dot(delta, rectangle.axis1);
    return -rectangle.extents.x <= s && s <= rectangle.extents.x && -rectangle.extents.y <= t &&
           t <= rectangle.extents.y;
}

// An axis-aligned box is turned into a `Box3` first, so that both kinds of box go through the same
// clipping and give the same answers.
bool TestLineAxisAlignedBox(const Line3& line, const AxisAlignedBox3& box) {
    return TestLinearBox(line, Box3(box));
}

bool TestRayAxisAlignedBox(const Ray3& ray, const AxisAlignedBox3& box) {
    return TestLinearBox(ray, Box3(box));
}

bool TestSegmentAxisAlignedBox(const Segment3& segment, const AxisAlignedBox3& box) {
    return TestLinearBox(segment, Box3(box));
}

bool FindLineAxisAlignedBox(const Line3& line, const AxisAlignedBox3& box, Line3AxisAlignedBox3Intersection& result) {
    return FindLinearBox(line, Box3(box), result);
}

bool FindRayAxisAlignedBox(const Ray3& ray, const AxisAlignedBox3& box, Ray3AxisAlignedBox3Intersection& result) {
    return FindLinearBox(ray, Box3(box), result);
}

bool FindSegmentAxisAlignedBox(const Segment3& segment, const AxisAlignedBox3& box,
                               Segment3AxisAlignedBox3Intersection& result) {
    return FindLinearBox(segment, Box3(box), result);
}

bool TestLineBox(const Line3& line, const Box3& box) {
    return TestLinearBox(line, box);
}

bool TestRayBox(const Ray3& ray, const Box3& box) {
    return TestLinearBox(ray, box);
}

bool TestSegmentBox(const Segment3& segment, const Box3& box) {
    return TestLinearBox(segment, box);
}

bool FindLineBox(const Line3& line, const Box3& box, Line3Box3Intersection& result) {
    return FindLinearBox(line, box, result);
}

bool FindRayBox(const Ray3& ray, const Box3& box, Ray3Box3Intersection& result) {
    return FindLinearBox(ray, box, result);
}

bool FindSegmentBox(const Segment3& segment, const Box3& box, Segment3Box3Intersection& result) {
    return FindLinearBox(segment, box, result);
}

bool FindLinePlane(const Line3& line, const Plane3& plane, Line3Plane3Intersection& result) {
    return FindLinearPlane(line, plane, result);
}

bool FindRayPlane(const Ray3& ray, const Plane3& plane, Ray3Plane3Intersection& result) {
    return FindLinearPlane(ray, plane, result);
}

bool FindSegmentPlane(const Segment3& segment, const Plane3& plane, Segment3Plane3Intersection& result) {
    return FindLinearPlane(segment, plane, result);
}

// Passing the find itself keeps test and find in agreement, including on a component that lies in
// the plane.
bool TestLinePlane(const Line3& line, const Plane3& plane, IntersectionType* type) {
    return TestByFind<Line3Plane3Intersection>(FindLinePlane, line, plane, type);
}

bool TestRayPlane(const Ray3& ray, const Plane3& plane, IntersectionType* type) {
    return TestByFind<Ray3Plane3Intersection>(FindRayPlane, ray, plane, type);
}

bool TestSegmentPlane(const Segment3& segment, const Plane3& plane, IntersectionType* type) {
    // By the ends' sides, so that an end on the plane counts as a touching point.
    const auto side = [&](Vector3 end) {
        const float distance = plane.GetSignedDistance(end);
        return std::abs(distance) <= Intersection::OverlapTolerance ? 0 : distance;
    };
    // Snapping small distances to exactly 0 makes the sign of the product reliable. Ends at 2 and
    // -3 give -6, a crossing; ends at 0 and 5 give 0, a touching point; two ends at 0 mean that
    // the segment lies in the plane.
    const float s0 = side(segment.p0), s1 = side(segment.p1), product = s0 * s1;
    const IntersectionType kind = product > 0          ? IntersectionType::Empty
                                  : product < 0        ? IntersectionType::Point
                                  : s0 == 0 && s1 == 0 ? IntersectionType::Segment
                                                       : IntersectionType::Point;
    if (type) *type = kind;
    return kind != IntersectionType::Empty;
}

bool FindLineCircle(const Line3& line, const Circle3& circle, Line3Circle3Intersection& result) {
    return FindLinearCircle(line, circle, result);
}

bool FindRayCircle(const Ray3& ray, const Circle3& circle, Ray3Circle3Intersection& result) {
    return FindLinearCircle(ray, circle, result);
}

bool FindSegmentCircle(const Segment3& segment, const Circle3& circle, Segment3Circle3Intersection& result) {
    return FindLinearCircle(segment, circle, result);
}

bool FindLinePolygon(const Line3& line, const Polygon3& polygon, Line3Polygon3Intersection& result) {
    return FindLinearPolygon(line, polygon, result);
}

bool FindRayPolygon(const Ray3& ray, const Polygon3& polygon, Ray3Polygon3Intersection& result) {
    return FindLinearPolygon(ray, polygon, result);
}

bool FindSegmentPolygon(const Segment3& segment, const Polygon3& polygon, Segment3Polygon3Intersection& result) {
    return FindLinearPolygon(segment, polygon, result);
}

bool FindLineRectangle(const Line3& line, const Rectangle3& rectangle, Line3Rectangle3Intersection& result) {
    return FindLinearRectangle(line, rectangle, result);
}

bool FindRayRectangle(const Ray3& ray, const Rectangle3& rectangle, Ray3Rectangle3Intersection& result) {
    return FindLinearRectangle(ray, rectangle, result);
}

bool FindSegmentRectangle(const Segment3& segment, const Rectangle3& rectangle,
                          Segment3Rectangle3Intersection& result) {
    return FindLinearRectangle(segment, rectangle, result);
}

bool FindLineSphere(const Line3& line, const Sphere3& sphere, Line3Sphere3Intersection& result) {
    const SphereTerms terms(line, sphere);
    result = {};
    // A discriminant within the tolerance on either side of 0 counts as a tangent. That branch
    // uses -a1, the parameter nearest the centre, and takes no root, so a slightly negative value
    // does no harm.
    if (terms.discriminant < -ZeroTolerance) return false;
    if (terms.discriminant > ZeroTolerance) {
        SetSpherePoints(line, 2, -terms.a1 - terms.Root(), -terms.a1 + terms.Root(), result);
    } else {
        SetSpherePoints(line, 1, -terms.a1, 0, result);  // Tangent.
    }
    return true;
}

bool FindRaySphere(const Ray3& ray, const Sphere3& sphere, Ray3Sphere3Intersection& result) {
    const SphereTerms terms(ray, sphere);
    result = {};
    // With the start inside or on the surface, a0 is not positive, so the discriminant cannot be
    // negative and the larger root is the way out. From the centre of a sphere of radius 2, a0 is
    // -4 and a1 is 0, which gives t = 2.
    if (terms.a0 <= 0) {
        SetSpherePoints(ray, 1, terms.Root() - terms.a1, 0, result);  // From inside: where it leaves.
    } else if (terms.a1 >= 0 || terms.discriminant < 0) {
        return false;
    } else if (terms.discriminant >= ZeroTolerance) {
        SetSpherePoints(ray, 2, -terms.a1 - terms.Root(), -terms.a1 + terms.Root(), result);
    } else {
        SetSpherePoints(ray, 1, -terms.a1, 0, result);
    }
    return true;
}

bool FindSegmentSphere(const Segment3& segment, const Sphere3& sphere, Segment3Sphere3Intersection& result) {
    const SphereTerms terms(segment, sphere);
    result = {};
    // Must come before the branches below, which take the root.
    if (terms.discriminant < 0) return false;
    // The ends' squared distances beyond the surface, each less e squared: their signs tell inside from outside.
    const float e = segment.extent;
    // The segment is held by its midpoint and half length, so its ends are at t = -e and t = e; m
    // and p are the sphere's equation at those two.
    const float m = e * e + terms.a0 - 2 * terms.a1 * e, p = e * e + terms.a0 + 2 * terms.a1 * e;
    if (m * p <= 0) {
        // One end is outside and the other inside, or an end is on the surface. Starting outside,
        // the segment enters at the smaller root; otherwise it leaves at the larger. With radius 1
        // and a segment from the centre to 2 away, e and a1 are 1 and a0 is 0, so m is -1, p is 3
        // and the point is at t = 0, the midpoint.
        SetSpherePoints(segment, 1, m > 0 ? -terms.a1 - terms.Root() : -terms.a1 + terms.Root(), 0, result);
    } else if (m > 0 && e > std::abs(terms.a1)) {
        if (terms.discriminant >= ZeroTolerance) {
            SetSpherePoints(segment, 2, -terms.a1 - terms.Root(), -terms.a1 + terms.Root(), result);
        } else {
            SetSpherePoints(segment, 1, -terms.a1, 0, result);
        }
    } else {
        return false;  // Wholly inside, or wholly to one side.
    }
    return true;
}

bool TestLineSphere(const Line3& line, const Sphere3& sphere) {
    return TestByFind<Line3Sphere3Intersection>(FindLineSphere, line, sphere, nullptr);
}

bool TestRaySphere(const Ray3& ray, const Sphere3& sphere) {
    return TestByFind<Ray3Sphere3Intersection>(FindRaySphere, ray, sphere, nullptr);
}

bool TestSegmentSphere(const Segment3& segment, const Sphere3& sphere) {
    return TestByFind<Segment3Sphere3Intersection>(FindSegmentSphere, segment, sphere, nullptr);
}

bool FindLineTriangle(const Line3& line, const Triangle3& triangle, Line3Triangle3Intersection& result) {
    return FindLinearTriangle(line, triangle, result);
}

bool FindRayTriangle(const Ray3& ray, const Triangle3& triangle, Ray3Triangle3Intersection& result) {
    return FindLinearTriangle(ray, triangle, result);
}

bool FindSegmentTriangle(const Segment3& segment, const Triangle3& triangle, Segment3Triangle3Intersection& result) {
    return FindLinearTriangle(segment, triangle, result);
}

bool TestLineTriangle(const Line3& line, const Triangle3& triangle, IntersectionType* type) {
    return TestByFind<Line3Triangle3Intersection>(FindLineTriangle, line, triangle, type);
}

bool TestRayTriangle(const Ray3& ray, const Triangle3& triangle, IntersectionType* type) {
    return TestByFind<Ray3Triangle3Intersection>(FindRayTriangle, ray, triangle, type);
}

bool TestSegmentTriangle(const Segment3& segment, const Triangle3& triangle, IntersectionType* type) {
    return TestByFind<Segment3Triangle3Intersection>(FindSegmentTriangle, segment, triangle, type);
}

}  // namespace undercut::geometry::Intersection3
