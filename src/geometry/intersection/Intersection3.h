#pragma once

#include "geometry/intersection/Intersection.h"
#include "geometry/shapes/Capsule3.h"
#include "geometry/shapes/Circle3.h"
#include "geometry/shapes/Polygon.h"
#include "geometry/shapes/Rectangle3.h"

namespace undercut::geometry {

using Line3AxisAlignedBox3Intersection = PointPairIntersection<Vector3>;
using Ray3AxisAlignedBox3Intersection = PointPairIntersection<Vector3>;
using Segment3AxisAlignedBox3Intersection = PointPairIntersection<Vector3>;
using Line3Box3Intersection = PointPairIntersection<Vector3>;
using Ray3Box3Intersection = PointPairIntersection<Vector3>;
using Segment3Box3Intersection = PointPairIntersection<Vector3>;
using Line3Sphere3Intersection = ParametricIntersection<Vector3>;
using Ray3Sphere3Intersection = ParametricIntersection<Vector3>;
using Segment3Sphere3Intersection = ParametricIntersection<Vector3>;

/// Where a line, ray or segment passes through a flat shape.
struct SurfaceIntersection3 {
    IntersectionType type = IntersectionType::Empty;
    Vector3 point;
    float parameter = 0;  // Along the component; a segment's runs from 0 at p0 to 1 at p1.
};
using Line3Circle3Intersection = SurfaceIntersection3;
using Ray3Circle3Intersection = SurfaceIntersection3;
using Segment3Circle3Intersection = SurfaceIntersection3;
using Line3Plane3Intersection = SurfaceIntersection3;
using Ray3Plane3Intersection = SurfaceIntersection3;
using Segment3Plane3Intersection = SurfaceIntersection3;
using Line3Polygon3Intersection = SurfaceIntersection3;
using Ray3Polygon3Intersection = SurfaceIntersection3;
using Segment3Polygon3Intersection = SurfaceIntersection3;
using Line3Rectangle3Intersection = SurfaceIntersection3;
using Ray3Rectangle3Intersection = SurfaceIntersection3;
using Segment3Rectangle3Intersection = SurfaceIntersection3;

/// The same for a triangle, with the weights of its corners in the point.
struct BarycentricIntersection3 : SurfaceIntersection3 {
    float barycentric0 = 0, barycentric1 = 0, barycentric2 = 0;
};
using Line3Triangle3Intersection = BarycentricIntersection3;
using Ray3Triangle3Intersection = BarycentricIntersection3;
using Segment3Triangle3Intersection = BarycentricIntersection3;

struct Plane3Plane3Intersection {
    IntersectionType type = IntersectionType::Empty;  // `Line`, or `Plane` for the same plane twice.
    Line3 line;
};

struct Plane3Sphere3Intersection {
    IntersectionType type = IntersectionType::Empty;  // `Other` for a circle; a touching `Point` is not located.
    Circle3 circle;
};

using Plane3Triangle3Intersection = PolygonIntersection<Vector3>;

/// The kinds that end in `Point` touch at the contact point.
enum class SphereSphereIntersectionType {
    Empty = 0,
    Point = 1,
    Circle = 2,
    FirstInsideSecond = 3,
    FirstInsideSecondPoint = 4,
    SecondInsideFirst = 5,
    SecondInsideFirstPoint = 6,
    Same = 7,
};

struct Sphere3Sphere3Intersection {
    SphereSphereIntersectionType kind = SphereSphereIntersectionType::Empty;
    Circle3 circle;
    Vector3 contactPoint;  // Midway between the centres when one lies strictly inside the other.
};

/// Triangles in one plane have the type `Plane`, and `coplanarType` says what they share there.
struct Triangle3Triangle3Intersection : PolygonIntersection<Vector3> {
    IntersectionType coplanarType = IntersectionType::Empty;
    bool touching = false;  // They meet without passing through each other.
};

/// Intersections of shapes in space. A `Test` says whether two meet, and as what where it is asked; a `Find` also
/// says where. It writes its whole record, with zeros for what it does not report.
namespace Intersection3 {

// Boxes are solid: the result is the stretch inside.
bool TestLineAxisAlignedBox(const Line3& line, const AxisAlignedBox3& box);
bool TestRayAxisAlignedBox(const Ray3& ray, const AxisAlignedBox3& box);
bool TestSegmentAxisAlignedBox(const Segment3& segment, const AxisAlignedBox3& box);
bool FindLineAxisAlignedBox(const Line3& line, const AxisAlignedBox3& box, Line3AxisAlignedBox3Intersection& result);
bool FindRayAxisAlignedBox(const Ray3& ray, const AxisAlignedBox3& box, Ray3AxisAlignedBox3Intersection& result);
bool FindSegmentAxisAlignedBox(const Segment3& segment, const AxisAlignedBox3& box,
                               Segment3AxisAlignedBox3Intersection& result);
bool TestLineBox(const Line3& line, const Box3& box);
bool TestRayBox(const Ray3& ray, const Box3& box);
bool TestSegmentBox(const Segment3& segment, const Box3& box);
bool FindLineBox(const Line3& line, const Box3& box, Line3Box3Intersection& result);
bool FindRayBox(const Ray3& ray, const Box3& box, Ray3Box3Intersection& result);
bool FindSegmentBox(const Segment3& segment, const Box3& box, Segment3Box3Intersection& result);

// A component that lies in the plane meets it as its own kind, with no point.
bool TestLinePlane(const Line3& line, const Plane3& plane, IntersectionType* type = nullptr);
bool TestRayPlane(const Ray3& ray, const Plane3& plane, IntersectionType* type = nullptr);
bool TestSegmentPlane(const Segment3& segment, const Plane3& plane, IntersectionType* type = nullptr);
bool FindLinePlane(const Line3& line, const Plane3& plane, Line3Plane3Intersection& result);
bool FindRayPlane(const Ray3& ray, const Plane3& plane, Ray3Plane3Intersection& result);
bool FindSegmentPlane(const Segment3& segment, const Plane3& plane, Segment3Plane3Intersection& result);

// A component that lies in the plane of one of these flat shapes does not meet it.
bool FindLineCircle(const Line3& line, const Circle3& circle, Line3Circle3Intersection& result);
bool FindRayCircle(const Ray3& ray, const Circle3& circle, Ray3Circle3Intersection& result);
bool FindSegmentCircle(const Segment3& segment, const Circle3& circle, Segment3Circle3Intersection& result);
bool FindLinePolygon(const Line3& line, const Polygon3& polygon, Line3Polygon3Intersection& result);
bool FindRayPolygon(const Ray3& ray, const Polygon3& polygon, Ray3Polygon3Intersection& result);
bool FindSegmentPolygon(const Segment3& segment, const Polygon3& polygon, Segment3Polygon3Intersection& result);
bool FindLineRectangle(const Line3& line, const Rectangle3& rectangle, Line3Rectangle3Intersection& result);
bool FindRayRectangle(const Ray3& ray, const Rectangle3& rectangle, Ray3Rectangle3Intersection& result);
bool FindSegmentRectangle(const Segment3& segment, const Rectangle3& rectangle, Segment3Rectangle3Intersection& result);
bool TestLineTriangle(const Line3& line, const Triangle3& triangle, IntersectionType* type = nullptr);
bool TestRayTriangle(const Ray3& ray, const Triangle3& triangle, IntersectionType* type = nullptr);
bool TestSegmentTriangle(const Segment3& segment, const Triangle3& triangle, IntersectionType* type = nullptr);
bool FindLineTriangle(const Line3& line, const Triangle3& triangle, Line3Triangle3Intersection& result);
bool FindRayTriangle(const Ray3& ray, const Triangle3& triangle, Ray3Triangle3Intersection& result);
bool FindSegmentTriangle(const Segment3& segment, const Triangle3& triangle, Segment3Triangle3Intersection& result);
/// Whether the point's foot on the rectangle's plane lies in it.
bool IsPointInRectangle(Vector3 point, const Rectangle3& rectangle);

// Against the surface: a segment wholly inside does not meet it.
bool TestLineSphere(const Line3& line, const Sphere3& sphere);
bool TestRaySphere(const Ray3& ray, const Sphere3& sphere);
bool TestSegmentSphere(const Segment3& segment, const Sphere3& sphere);
bool FindLineSphere(const Line3& line, const Sphere3& sphere, Line3Sphere3Intersection& result);
bool FindRaySphere(const Ray3& ray, const Sphere3& sphere, Ray3Sphere3Intersection& result);
bool FindSegmentSphere(const Segment3& segment, const Sphere3& sphere, Segment3Sphere3Intersection& result);

bool FindAxisAlignedBoxAxisAlignedBox(const AxisAlignedBox3& box0, const AxisAlignedBox3& box1,
                                      AxisAlignedBox3& overlap);
bool TestAxisAlignedBoxSphere(const AxisAlignedBox3& box, const Sphere3& sphere);
bool TestBoxBox(const Box3& box0, const Box3& box1);
bool TestBoxCapsule(const Box3& box, const Capsule3& capsule);
bool TestBoxSphere(const Box3& box, const Sphere3& sphere);

/// Unlike in `TestPlaneBox`, a box that only touches the plane does not count.
bool TestPlaneAxisAlignedBox(const Plane3& plane, const AxisAlignedBox3& box);
bool TestPlaneBox(const Plane3& plane, const Box3& box);
/// False for all parallel planes, although the find reports those that coincide.
bool TestPlanePlane(const Plane3& plane0, const Plane3& plane1);
bool FindPlanePlane(const Plane3& plane0, const Plane3& plane1, Plane3Plane3Intersection& result);
bool TestPlaneSphere(const Plane3& plane, const Sphere3& sphere);
bool FindPlaneSphere(const Plane3& plane, const Sphere3& sphere, Plane3Sphere3Intersection& result);
bool TestPlaneTriangle(const Plane3& plane, const Triangle3& triangle);
bool FindPlaneTriangle(const Plane3& plane, const Triangle3& triangle, Plane3Triangle3Intersection& result);

bool TestSphereSphere(const Sphere3& sphere0, const Sphere3& sphere1);
bool FindSphereSphere(const Sphere3& sphere0, const Sphere3& sphere1, Sphere3Sphere3Intersection& result);

/// The type is `Plane` for triangles in one plane, else `Other`.
bool TestTriangleTriangle(const Triangle3& triangle0, const Triangle3& triangle1, IntersectionType* type = nullptr);
/// Triangles in one plane meet only with `reportCoplanar`.
bool FindTriangleTriangle(const Triangle3& triangle0, const Triangle3& triangle1,
                          Triangle3Triangle3Intersection& result, bool reportCoplanar = false);

}  // namespace Intersection3

}  // namespace undercut::geometry
