/*
 * Registers a scene for each pairing of shapes the library can intersect, and defines two helpers
 * with external linkage, one naming sphere results and one checking polygon order. A row binds two
 * input types, a yes-or-no routine, a routine that finds the intersection, the record that routine
 * fills and a set of flags into an IntersectionTest type. Either routine may be absent. The
 * capsule scene has a radius setting besides its handles and so uses its own class, while the
 * triangle pair in space goes through two small wrappers.
 */
#include "geometry_tests/scenes/IntersectionTest.h"

// One scene per pair of intersection routines, in the plane and in space.
namespace undercut::geometry_tests {

// The names are string literals, so the returned view stays valid for the whole run.
std::string_view SphereKindName(SphereSphereIntersectionType kind) {
    using Kind = SphereSphereIntersectionType;
    // There is no default case, which lets a compiler with that warning on point out an enumerator
    // added later.
    switch (kind) {
        case Kind::Empty: return "Empty";
        case Kind::Point: return "Point";
        case Kind::Circle: return "Circle";
        case Kind::FirstInsideSecond: return "FirstInsideSecond";
        case Kind::FirstInsideSecondPoint: return "FirstInsideSecondPoint";
        case Kind::SecondInsideFirst: return "SecondInsideFirst";
        case Kind::SecondInsideFirstPoint: return "SecondInsideFirstPoint";
        case Kind::Same: return "Same";
    }
    // Reached by a value that matches no case, such as a number cast to the enum.
    return "Unknown";
}

// True only if both polygons are convex and counter-clockwise; otherwise it logs what it found and
// returns false. With y up, (0,0), (1,0), (1,1), (0,1) passes, and the same corners in reverse
// order fail although the square is still convex.
bool CheckCounterClockwise(const Polygon2& first, const Polygon2& second) {
    Orientation firstOrientation = Orientation::None, secondOrientation = Orientation::None;
    // Both polygons are measured before either is judged, so the message can describe the second
    // even when the first already fails. The orientation comes back through the reference
    // argument.
    const bool firstConvex = first.GetConvexity(firstOrientation, 1e-5f);
    const bool secondConvex = second.GetConvexity(secondOrientation, 1e-5f);
    if (firstConvex && secondConvex && firstOrientation == Orientation::CounterClockwise &&
        secondOrientation == Orientation::CounterClockwise) {
        return true;
    }
    // Convexity and orientation are reported apart for each polygon, which shows which of the four
    // conditions failed.
    B::LogError(fmt::format(
        "Both polygons must be convex and counter-clockwise: first convex {}, {}; second convex "
        "{}, {}",
        firstConvex, B::OrientationName(firstOrientation), secondConvex, B::OrientationName(secondOrientation)));
    return false;
}

namespace {

namespace I2 = Intersection2;
namespace I3 = Intersection3;

// `Test` or `Find` may be None. `Record` has no default, so a row without a find still names one,
// Pair2 or Pair3 below. `fields` lists the handle names, first input before second.
template <class First, class Second, auto Test, auto Find, class Record, unsigned Flags = NoFlags>
void IntersectionRow(const char* name, const char* fields) {
    SceneRegistry::Add(
        PairTest<First, Second>::template MakeScene<IntersectionTest<First, Second, Test, Find, Record, Flags>>(
            name, fields));
}

/// A box against a capsule whose radius is a setting of its own. The capsule's handles come first, as its fields
/// do, but the box is built, tested and drawn first.
class Box3Capsule3IntersectionTest : public PairTest<Capsule3, Box3> {
public:
    // The handles give only the ends of the capsule, so its radius is offered as a separate field.
    void ListFields(TestFields& fields) override { fields.Add("capsuleRadius", capsuleRadius); }
    void OnDrawGizmos() override {
        // Only the second input is built by the base class. BuildFirst is not used, because the
        // capsule needs the radius held here.
        const Box3 box = BuildSecond();
        // Handles 0 and 1 are the capsule's ends, in line with the scene's field order
        // "capsuleStart,capsuleEnd,box". Putting the box first in that string would break this.
        const Capsule3 capsule = CreateCapsule3(handles.at(0), handles.at(1), capsuleRadius);
        // The routine takes the box first, the reverse of the order of the PairTest types.
        const bool meets = I3::TestBoxCapsule(box, capsule);
        SetColorGray();
        DrawBox3(box);
        DrawCapsule3(capsule);
        LogInfo("Capsule meets box: ", meets);
    }

    float capsuleRadius = 0.5f;  // Passed on as it is, zero or negative too.
};

/// Two triangles in space, with the overlap of two in one plane reported.
bool TestTriangles3(const Triangle3& first, const Triangle3& second) {
    // A pointer to a function carries no default arguments, so the call is made here with two, and
    // any further parameter of the routine keeps its default.
    return I3::TestTriangleTriangle(first, second);
}
// Fixes the routine's fourth argument to true, which leaves the three that a find routine takes:
// both inputs and the record.
bool FindTriangles3(const Triangle3& first, const Triangle3& second, Triangle3Triangle3Intersection& result) {
    return I3::FindTriangleTriangle(first, second, result, true);
}

// Flags are bits joined with |, so a row can add its own to this set, as the line against ray does
// with MarkWhenFound. This set serves rows in the plane.
constexpr unsigned B2 = Classifying | LogTestKind;
// The counterpart for rows in space, with LogParameter in place of LogTestKind.
constexpr unsigned B3 = Classifying | LogParameter;
using Overlap2 = AxisAlignedBox2;
using Overlap3 = AxisAlignedBox3;
using Pair2 = PointPairIntersection<Vector2>;
using Pair3 = PointPairIntersection<Vector3>;
using Param2 = ParametricIntersection<Vector2>;
using Param3 = ParametricIntersection<Vector3>;
using Surface = SurfaceIntersection3;
using Bary = BarycentricIntersection3;
// Has the type of nullptr, not of a function pointer, so an `auto` template parameter that
// receives it can be told apart from a real routine at compile time.
constexpr std::nullptr_t None = nullptr;

// Runs once during static initialization, and each call adds one scene. The constant only gives
// the lambda a reason to run.
[[maybe_unused]] const bool intersectionScenesRegistered = [] {
    // In the plane.
    IntersectionRow<Line2, AxisAlignedBox2, &I2::TestLineAxisAlignedBox, &I2::FindLineAxisAlignedBox, Pair2>(
        "Line2AxisAlignedBox2IntersectionTest", "line,boxCornerA,boxCornerB");
    // A line that crosses a box meets its outline in at most two points unless it runs along an
    // edge, so a pair of points is enough for the record.
    IntersectionRow<Line2, Box2, &I2::TestLineBox, &I2::FindLineBox, Pair2>("Line2Box2IntersectionTest", "line,box");
    IntersectionRow<Line2, Circle2, &I2::TestLineCircle, &I2::FindLineCircle, Pair2>("Line2Circle2IntersectionTest",
                                                                                     "line,circle");
    // The find routine is the one for convex polygons, and the row carries the ConvexPolygon flag.
    // The five vertex names stand for five handles.
    IntersectionRow<Line2, Polygon2, &I2::TestLinePolygon, &I2::FindLineConvexPolygon, Param2, ConvexPolygon>(
        "Line2ConvexPolygon2IntersectionTest", "line,vertex0,vertex1,vertex2,vertex3,vertex4");
    // Two lines may share no point, one point or, when they coincide, all of their points, so a
    // plain yes does not settle the answer and the row also classifies it.
    IntersectionRow<Line2, Line2, &I2::TestLineLine, &I2::FindLineLine, LinearIntersection2, B2>(
        "Line2Line2IntersectionTest", "lineA,lineB");
    IntersectionRow<Line2, Ray2, &I2::TestLineRay, &I2::FindLineRay, LinearIntersection2, B2 | MarkWhenFound>(
        "Line2Ray2IntersectionTest", "line,ray");
    // The segment takes two handles, start and end, so this row names three in all.
    IntersectionRow<Line2, Segment2, &I2::TestLineSegment, &I2::FindLineSegment, LinearIntersection2,
                    B2 | InputSegment>("Line2Segment2IntersectionTest", "line,segmentStart,segmentEnd");
    // The triangle takes a handle for each corner. A line through its inside crosses the outline
    // twice, which the pair holds.
    IntersectionRow<Line2, Triangle2, &I2::TestLineTriangle, &I2::FindLineTriangle, Pair2, B2>(
        "Line2Triangle2IntersectionTest", "line,vertex0,vertex1,vertex2");
    IntersectionRow<Ray2, AxisAlignedBox2, &I2::TestRayAxisAlignedBox, &I2::FindRayAxisAlignedBox, Pair2>(
        "Ray2AxisAlignedBox2IntersectionTest", "ray,boxCornerA,boxCornerB");
    IntersectionRow<Ray2, Box2, &I2::TestRayBox, &I2::FindRayBox, Pair2>("Ray2Box2IntersectionTest", "ray,box");
    // A ray that starts inside the circle crosses the rim once, and one that starts outside
    // crosses it twice, touches it once or misses it.
    IntersectionRow<Ray2, Circle2, &I2::TestRayCircle, &I2::FindRayCircle, Pair2>("Ray2Circle2IntersectionTest",
                                                                                  "ray,circle");
    // Uses the convex find routine, as the line against a polygon does, and carries the same flag.
    IntersectionRow<Ray2, Polygon2, &I2::TestRayPolygon, &I2::FindRayConvexPolygon, Param2, ConvexPolygon>(
        "Ray2ConvexPolygon2IntersectionTest", "ray,vertex0,vertex1,vertex2,vertex3,vertex4");
    // Takes the same inputs as the row above but another find routine, with no test routine and no
    // ConvexPolygon flag. The scene names differ by the word Convex alone.
    IntersectionRow<Ray2, Polygon2, None, &I2::FindRayPolygonNearest, Param2>(
        "Ray2Polygon2IntersectionTest", "ray,vertex0,vertex1,vertex2,vertex3,vertex4");
    IntersectionRow<Ray2, Ray2, &I2::TestRayRay, &I2::FindRayRay, LinearIntersection2, B2 | MarkWhenFound>(
        "Ray2Ray2IntersectionTest", "rayA,rayB");
    // Fills a parametric record, while the ray against a ray and the line against a segment fill a
    // linear one.
    IntersectionRow<Ray2, Segment2, &I2::TestRaySegment, &I2::FindRaySegment, Param2, B2>(
        "Ray2Segment2IntersectionTest", "ray,segmentStart,segmentEnd");
    IntersectionRow<Ray2, Triangle2, &I2::TestRayTriangle, &I2::FindRayTriangle, Pair2, B2>(
        "Ray2Triangle2IntersectionTest", "ray,vertex0,vertex1,vertex2");
    // Two corners define the box and two ends the segment, so four handles are named, the
    // segment's first.
    IntersectionRow<Segment2, AxisAlignedBox2, &I2::TestSegmentAxisAlignedBox, &I2::FindSegmentAxisAlignedBox, Pair2>(
        "Segment2AxisAlignedBox2IntersectionTest", "segmentStart,segmentEnd,boxCornerA,boxCornerB");
    IntersectionRow<Segment2, Box2, &I2::TestSegmentBox, &I2::FindSegmentBox, Pair2>("Segment2Box2IntersectionTest",
                                                                                     "segmentStart,segmentEnd,box");
    // The test meets the disk and the find the rim, which a segment inside the circle does not reach.
    IntersectionRow<Segment2, Circle2, &I2::TestSegmentCircle, &I2::FindSegmentCircle, Pair2, LogTestAndKind>(
        "Segment2Circle2IntersectionTest", "segmentStart,segmentEnd,circle");
    // Both routines here are the convex ones, so the flag applies to the test as well as to the
    // find.
    IntersectionRow<Segment2, Polygon2, &I2::TestSegmentConvexPolygon, &I2::FindSegmentConvexPolygon, Param2,
                    ConvexPolygon>("Segment2ConvexPolygon2IntersectionTest",
                                   "segmentStart,segmentEnd,vertex0,vertex1,vertex2,vertex3,vertex4");
    // Classifies its result but leaves out LogTestKind, so it uses the single flag and not B2.
    IntersectionRow<Segment2, Segment2, &I2::TestSegmentSegment, &I2::FindSegmentSegment, Param2, Classifying>(
        "Segment2Segment2IntersectionTest", "segmentAStart,segmentAEnd,segmentBStart,segmentBEnd");
    IntersectionRow<Segment2, Triangle2, &I2::TestSegmentTriangle, &I2::FindSegmentTriangle, Pair2, B2>(
        "Segment2Triangle2IntersectionTest", "segmentStart,segmentEnd,vertex0,vertex1,vertex2");
    // Two triangles can overlap in a polygon of up to six corners, as in a six-pointed star, so a
    // pair of points would not be enough.
    IntersectionRow<Triangle2, Triangle2, &I2::TestTriangleTriangle, &I2::FindTriangleTriangle,
                    PolygonIntersection<Vector2>, LogQuantity>(
        "Triangle2Triangle2IntersectionTest",
        "triangleAVertex0,triangleAVertex1,triangleAVertex2,triangleBVertex0,triangleBVertex1,triangleBVertex2");
    // A test without a find, so Pair2 only fills the record's place. The ten names are five for
    // each polygon, and the compiler joins the two literals into one string; the comma at the end
    // of the first keeps the names apart.
    IntersectionRow<Polygon2, Polygon2, &I2::TestConvexPolygonConvexPolygon, None, Pair2,
                    LabelTest | CounterClockwisePolygons>(
        "Polygon2Polygon2IntersectionTest",
        "polygonAVertex0,polygonAVertex1,polygonAVertex2,polygonAVertex3,polygonAVertex4,polygonBVertex0,"
        "polygonBVertex1,polygonBVertex2,polygonBVertex3,polygonBVertex4");
    // The overlap of two such boxes is again an axis-aligned box, which is why the box type itself
    // is the record. Boxes from (0,0) to (2,2) and from (1,1) to (3,3) overlap from (1,1) to
    // (2,2).
    IntersectionRow<AxisAlignedBox2, AxisAlignedBox2, None, &I2::FindAxisAlignedBoxAxisAlignedBox, Overlap2, LogFound>(
        "AxisAlignedBox2AxisAlignedBox2IntersectionTest", "boxACornerA,boxACornerB,boxBCornerA,boxBCornerB");
    // Only the yes-or-no routine is given, as in the two rows that follow, and Pair2 is there to
    // complete the argument list.
    IntersectionRow<AxisAlignedBox2, Circle2, &I2::TestAxisAlignedBoxCircle, None, Pair2>(
        "AxisAlignedBox2Circle2IntersectionTest", "boxCornerA,boxCornerB,circle");
    IntersectionRow<Box2, Box2, &I2::TestBoxBox, None, Pair2>("Box2Box2IntersectionTest", "boxA,boxB");
    IntersectionRow<Box2, Circle2, &I2::TestBoxCircle, None, Pair2>("Box2Circle2IntersectionTest", "box,circle");
    // Only a find routine is given. Two circles of radius 2 meet in two points with centres 3
    // apart, in one at 4 and in none at 5, so the count matters here.
    IntersectionRow<Circle2, Circle2, None, &I2::FindCircleCircle, Pair2, LogQuantity>("Circle2Circle2IntersectionTest",
                                                                                       "circleA,circleB");

    // In space.
    IntersectionRow<Line3, AxisAlignedBox3, &I3::TestLineAxisAlignedBox, &I3::FindLineAxisAlignedBox, Pair3>(
        "Line3AxisAlignedBox3IntersectionTest", "line,boxCornerA,boxCornerB");
    IntersectionRow<Line3, Box3, &I3::TestLineBox, &I3::FindLineBox, Pair3>("Line3Box3IntersectionTest", "line,box");
    // A circle in space is flat, so a line that is not in its plane can cross it at one point
    // only. The record is the one shared with planes, rectangles and polygons.
    IntersectionRow<Line3, Circle3, None, &I3::FindLineCircle, Surface>("Line3Circle3IntersectionTest", "line,circle");
    IntersectionRow<Line3, Plane3, &I3::TestLinePlane, &I3::FindLinePlane, Surface, B3>("Line3Plane3IntersectionTest",
                                                                                        "line,plane");
    // A polygon in space takes a plane handle before its vertex handles, so the line is followed
    // by six names.
    IntersectionRow<Line3, Polygon3, None, &I3::FindLinePolygon, Surface>(
        "Line3Polygon3IntersectionTest", "line,plane,vertex0,vertex1,vertex2,vertex3,vertex4");
    IntersectionRow<Line3, Rectangle3, None, &I3::FindLineRectangle, Surface>("Line3Rectangle3IntersectionTest",
                                                                              "line,rectangle");
    // A sphere can be entered and left, so there may be two crossings; the rows for lines, rays
    // and segments against a sphere share this record.
    IntersectionRow<Line3, Sphere3, &I3::TestLineSphere, &I3::FindLineSphere, Param3>("Line3Sphere3IntersectionTest",
                                                                                      "line,sphere");
    // The first input is a ForwardLine3, unlike the Line3 of the other line rows, though its
    // handle is still called "line".
    IntersectionRow<ForwardLine3, Triangle3, &I3::TestLineTriangle, &I3::FindLineTriangle, Bary, Classifying>(
        "Line3Triangle3IntersectionTest", "line,vertex0,vertex1,vertex2");
    IntersectionRow<Ray3, AxisAlignedBox3, &I3::TestRayAxisAlignedBox, &I3::FindRayAxisAlignedBox, Pair3>(
        "Ray3AxisAlignedBox3IntersectionTest", "ray,boxCornerA,boxCornerB");
    IntersectionRow<Ray3, Box3, &I3::TestRayBox, &I3::FindRayBox, Pair3>("Ray3Box3IntersectionTest", "ray,box");
    IntersectionRow<Ray3, Circle3, None, &I3::FindRayCircle, Surface>("Ray3Circle3IntersectionTest", "ray,circle");
    IntersectionRow<Ray3, Plane3, &I3::TestRayPlane, &I3::FindRayPlane, Surface, B3>("Ray3Plane3IntersectionTest",
                                                                                     "ray,plane");
    IntersectionRow<Ray3, Polygon3, None, &I3::FindRayPolygon, Surface>(
        "Ray3Polygon3IntersectionTest", "ray,plane,vertex0,vertex1,vertex2,vertex3,vertex4");
    IntersectionRow<Ray3, Rectangle3, None, &I3::FindRayRectangle, Surface>("Ray3Rectangle3IntersectionTest",
                                                                            "ray,rectangle");
    IntersectionRow<Ray3, Sphere3, &I3::TestRaySphere, &I3::FindRaySphere, Param3>("Ray3Sphere3IntersectionTest",
                                                                                   "ray,sphere");
    // Has the same record and flag as the line against a triangle, but with the ordinary ray type
    // as its first input.
    IntersectionRow<Ray3, Triangle3, &I3::TestRayTriangle, &I3::FindRayTriangle, Bary, Classifying>(
        "Ray3Triangle3IntersectionTest", "ray,vertex0,vertex1,vertex2");
    IntersectionRow<Segment3, AxisAlignedBox3, &I3::TestSegmentAxisAlignedBox, &I3::FindSegmentAxisAlignedBox, Pair3>(
        "Segment3AxisAlignedBox3IntersectionTest", "segmentStart,segmentEnd,boxCornerA,boxCornerB");
    IntersectionRow<Segment3, Box3, &I3::TestSegmentBox, &I3::FindSegmentBox, Pair3>("Segment3Box3IntersectionTest",
                                                                                     "segmentStart,segmentEnd,box");
    IntersectionRow<Segment3, Circle3, None, &I3::FindSegmentCircle, Surface>("Segment3Circle3IntersectionTest",
                                                                              "segmentStart,segmentEnd,circle");
    // A segment can end before it reaches the plane, so it may miss where the line through it
    // would hit.
    IntersectionRow<Segment3, Plane3, &I3::TestSegmentPlane, &I3::FindSegmentPlane, Surface, B3>(
        "Segment3Plane3IntersectionTest", "segmentStart,segmentEnd,plane");
    // The longest list of a segment row: two ends, the plane and five vertices, in the order in
    // which the inputs are declared.
    IntersectionRow<Segment3, Polygon3, None, &I3::FindSegmentPolygon, Surface>(
        "Segment3Polygon3IntersectionTest", "segmentStart,segmentEnd,plane,vertex0,vertex1,vertex2,vertex3,vertex4");
    IntersectionRow<Segment3, Rectangle3, None, &I3::FindSegmentRectangle, Surface>(
        "Segment3Rectangle3IntersectionTest", "segmentStart,segmentEnd,rectangle");
    IntersectionRow<Segment3, Sphere3, &I3::TestSegmentSphere, &I3::FindSegmentSphere, Param3>(
        "Segment3Sphere3IntersectionTest", "segmentStart,segmentEnd,sphere");
    // Uses B3, so LogParameter is set here, while the line and the ray against a triangle have
    // Classifying alone.
    IntersectionRow<Segment3, Triangle3, &I3::TestSegmentTriangle, &I3::FindSegmentTriangle, Bary, B3>(
        "Segment3Triangle3IntersectionTest", "segmentStart,segmentEnd,vertex0,vertex1,vertex2");
    // Test only, with Pair3 in the record's place, as for the plane against a turned box below.
    IntersectionRow<Plane3, AxisAlignedBox3, &I3::TestPlaneAxisAlignedBox, None, Pair3, LabelTest>(
        "Plane3AxisAlignedBox3IntersectionTest", "plane,boxCornerA,boxCornerB");
    IntersectionRow<Plane3, Box3, &I3::TestPlaneBox, None, Pair3, LabelTest>("Plane3Box3IntersectionTest", "plane,box");
    // Planes that are not parallel meet in a line, parallel ones in nothing, and equal ones
    // everywhere, so the pair has a record of its own.
    IntersectionRow<Plane3, Plane3, &I3::TestPlanePlane, &I3::FindPlanePlane, Plane3Plane3Intersection, LogTestAndKind>(
        "Plane3Plane3IntersectionTest", "planeA,planeB");
    IntersectionRow<Plane3, Sphere3, &I3::TestPlaneSphere, &I3::FindPlaneSphere, Plane3Sphere3Intersection>(
        "Plane3Sphere3IntersectionTest", "plane,sphere");
    // A plane cuts a triangle in a point or a segment, or contains all of it, so the record is a
    // list of points. DrawChord is used by this row alone.
    IntersectionRow<Plane3, Triangle3, &I3::TestPlaneTriangle, &I3::FindPlaneTriangle, PolygonIntersection<Vector3>,
                    LogTestAndKind | DrawChord>("Plane3Triangle3IntersectionTest", "plane,vertex0,vertex1,vertex2");
    // Two spheres may lie apart, touch, cross in a circle, coincide or lie one within the other,
    // which needs more than a pair of points to describe.
    IntersectionRow<Sphere3, Sphere3, &I3::TestSphereSphere, &I3::FindSphereSphere, Sphere3Sphere3Intersection>(
        "Sphere3Sphere3IntersectionTest", "sphereA,sphereB");
    // Takes the two wrappers defined above, not the library routines themselves, so that the find
    // gets its extra argument.
    IntersectionRow<Triangle3, Triangle3, &TestTriangles3, &FindTriangles3, Triangle3Triangle3Intersection>(
        "Triangle3Triangle3IntersectionTest",
        "triangleAVertex0,triangleAVertex1,triangleAVertex2,triangleBVertex0,triangleBVertex1,triangleBVertex2");
    // The same arrangement as for boxes in the plane: no test, and the overlap returned as a box.
    IntersectionRow<AxisAlignedBox3, AxisAlignedBox3, None, &I3::FindAxisAlignedBoxAxisAlignedBox, Overlap3, LogFound>(
        "AxisAlignedBox3AxisAlignedBox3IntersectionTest", "boxACornerA,boxACornerB,boxBCornerA,boxBCornerB");
    IntersectionRow<AxisAlignedBox3, Sphere3, &I3::TestAxisAlignedBoxSphere, None, Pair3>(
        "AxisAlignedBox3Sphere3IntersectionTest", "boxCornerA,boxCornerB,sphere");
    IntersectionRow<Box3, Box3, &I3::TestBoxBox, None, Pair3>("Box3Box3IntersectionTest", "boxA,boxB");
    // Registered through MakeScene directly because the class is not an IntersectionTest. The
    // capsule is the first type, so its two handles come before the box's.
    SceneRegistry::Add(PairTest<Capsule3, Box3>::MakeScene<Box3Capsule3IntersectionTest>(
        "Box3Capsule3IntersectionTest", "capsuleStart,capsuleEnd,box"));
    IntersectionRow<Box3, Sphere3, &I3::TestBoxSphere, None, Pair3>("Box3Sphere3IntersectionTest", "box,sphere");
    return true;
}();

}  // namespace
}  // namespace undercut::geometry_tests
