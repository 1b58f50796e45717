/*
 * Registers a scene for each pairing of shapes whose distance the library measures. A row gives
 * DistanceTest its two input types and its routines as template arguments, so the calls are fixed
 * at compile time; at run time the test builds the inputs, calls the routines and logs the results
 * side by side. The small functions at the top adapt routines and shape methods to the argument
 * lists that DistanceTest uses. Two box tests do their own calling and drawing, and are registered
 * without a row.
 */
#include "geometry/distance/Distance2.h"
#include "geometry/distance/Distance3.h"
#include "geometry_tests/scenes/DistanceTest.h"

// One scene per distance routine: the routine, and for some the same distance by its square and by the shape.
namespace undercut::geometry_tests {
namespace {

namespace D2 = Distance2;
namespace D3 = Distance3;

/// The shape's own measure of its distance to a point.
template <class Shape, class Point>
float OwnDistance(const Shape& shape, Point point) {
    // The choice is made at compile time: GetDistance wins where the shape has it, and otherwise
    // DistanceTo must exist or the row does not compile.
    if constexpr (requires { shape.GetDistance(point); }) {
        return shape.GetDistance(point);
    } else {
        return shape.DistanceTo(point);
    }
}

// DistanceTest calls a point routine with three arguments, so the wrapper fixes the fourth.
// Measured to the rim, the centre of a circle of radius 2 is 2 away; measured to the disk, 0.
float PointCircle3Rim(Vector3 point, const Circle3& circle, Vector3* closest) {
    return D3::PointCircle3(point, circle, closest, false);
}
// Must pass the same flag as its twin above, or the log would set a rim distance beside a disk
// distance.
float SqrPointCircle3Rim(Vector3 point, const Circle3& circle, Vector3* closest) {
    return D3::SqrPointCircle3(point, circle, closest, false);
}
// The circle comes first because DistanceTest calls the shape's measure with the second input
// before the first.
float RimDistance(const Circle3& circle, Vector3 point) {
    return circle.DistanceTo(point, false);
}
// The disk form of the wrapper. Its row takes the shape's own measure from OwnDistance, which
// passes no flag and leaves that to the method's default.
float PointCircle3Disk(Vector3 point, const Circle3& circle, Vector3* closest) {
    return D3::PointCircle3(point, circle, closest, true);
}
float SqrPointCircle3Disk(Vector3 point, const Circle3& circle, Vector3* closest) {
    return D3::SqrPointCircle3(point, circle, closest, true);
}

/// The line to a box reports the parameter of its closest point as well.
class Line3Box3DistanceTest : public PairTest<Line3, Box3> {
public:
    void OnDrawGizmos() override {
        const Line3 line = BuildFirst();
        const Box3 box = BuildSecond();
        // The routine fills one record instead of two point pointers, so it does not fit the call
        // that DistanceTest makes.
        Line3Box3Distance result;
        const float distance = D3::Line3Box3(line, box, result);
        DrawInputs(line, box);
        SetColorBlue();
        // The points are already in space, so the ToWorld step that DistanceTest applies is not
        // needed.
        DrawPoint3(result.closestPoint0);
        DrawPoint3(result.closestPoint1);
        LogInfo("Distance: ", distance, " at parameter ", result.lineParameter);
    }
};

// Follows the same steps as the line test above, but gets the two closest points through pointers
// and has no parameter to log.
class Segment3Box3DistanceTest : public PairTest<Segment3, Box3> {
public:
    void OnDrawGizmos() override {
        const Segment3 segment = BuildFirst();
        const Box3 box = BuildSecond();
        Vector3 closest0, closest1;
        const float distance = D3::Segment3Box3(segment, box, &closest0, &closest1);
        DrawInputs(segment, box);
        SetColorBlue();
        DrawPoint3(closest0);
        DrawPoint3(closest1);
        LogInfo("Distance: ", distance);
    }
};

// `Sqr` and `Method` may stay null, and DistanceTest then leaves their part out of the log line.
// `fields` names the handles, first input before second; a shape built from several handles takes
// several names, as a segment does with its start and end.
template <class First, class Second, auto Routine, auto Sqr = nullptr, auto Method = nullptr>
void DistanceRow(const char* name, const char* fields) {
    SceneRegistry::Add(
        PairTest<First, Second>::template MakeScene<DistanceTest<First, Second, Routine, Sqr, Method>>(name, fields));
}

// A constant function pointer for one pair of types, which can stand as a template argument in the
// rows below.
template <class Shape, class Point>
constexpr auto Own = &OwnDistance<Shape, Point>;

// The lambda runs while the program's static objects are set up. The constant is there to make it
// run, and its value is not read.
[[maybe_unused]] const bool distanceScenesRegistered = [] {
    using V2 = Vector2;
    using V3 = Vector3;
    DistanceRow<Line2, Line2, &D2::Line2Line2>("Line2Line2DistanceTest", "lineA,lineB");
    DistanceRow<Line2, Ray2, &D2::Line2Ray2>("Line2Ray2DistanceTest", "line,ray");
    DistanceRow<Line2, Segment2, &D2::Line2Segment2>("Line2Segment2DistanceTest", "line,segmentStart,segmentEnd");
    // Goes straight to MakeScene, since this test is a class of its own and not a DistanceTest.
    SceneRegistry::Add(PairTest<Line3, Box3>::MakeScene<Line3Box3DistanceTest>("Line3Box3DistanceTest", "line,box"));
    DistanceRow<Line3, Line3, &D3::Line3Line3>("Line3Line3DistanceTest", "lineA,lineB");
    DistanceRow<Line3, Ray3, &D3::Line3Ray3>("Line3Ray3DistanceTest", "line,ray");
    DistanceRow<Line3, Segment3, &D3::Line3Segment3>("Line3Segment3DistanceTest", "line,segmentStart,segmentEnd");
    // With all three measures given, a distance of 1.5 logs as "1.5 | 1.5 | 1.5", the middle one
    // being the root of 2.25.
    DistanceRow<V2, AxisAlignedBox2, &D2::PointAxisAlignedBox2, &D2::SqrPointAxisAlignedBox2, Own<AxisAlignedBox2, V2>>(
        "PointAxisAlignedBox2DistanceTest", "point,boxCornerA,boxCornerB");
    DistanceRow<V2, Box2, &D2::PointBox2>("PointBox2DistanceTest", "point,box");
    DistanceRow<V2, Circle2, &D2::PointCircle2>("PointCircle2DistanceTest", "point,circle");
    // With no squared routine, the shape's own measure follows a tilde: "1.5 ~ 1.5".
    DistanceRow<V2, Line2, &D2::PointLine2, nullptr, Own<Line2, V2>>("PointLine2DistanceTest", "point,line");
    DistanceRow<V2, Ray2, &D2::PointRay2, nullptr, Own<Ray2, V2>>("PointRay2DistanceTest", "point,ray");
    DistanceRow<V2, Segment2, &D2::PointSegment2, nullptr, Own<Segment2, V2>>("PointSegment2DistanceTest",
                                                                              "point,segmentStart,segmentEnd");
    // Here the squared routine is given but not the shape's measure, so the log has two values
    // with a bar between them.
    DistanceRow<V2, Triangle2, &D2::PointTriangle2, &D2::SqrPointTriangle2>("PointTriangle2DistanceTest",
                                                                            "point,vertex0,vertex1,vertex2");
    DistanceRow<V3, AxisAlignedBox3, &D3::PointAxisAlignedBox3, &D3::SqrPointAxisAlignedBox3, Own<AxisAlignedBox3, V3>>(
        "PointAxisAlignedBox3DistanceTest", "point,boxCornerA,boxCornerB");
    DistanceRow<V3, Box3, &D3::PointBox3>("PointBox3DistanceTest", "point,box");
    // This row and the next have the same input types and differ in their wrappers, so each needs
    // a scene name of its own.
    DistanceRow<V3, Circle3, &PointCircle3Disk, &SqrPointCircle3Disk, Own<Circle3, V3>>("PointCircle3DistanceTest",
                                                                                        "point,circle");
    DistanceRow<V3, Circle3, &PointCircle3Rim, &SqrPointCircle3Rim, &RimDistance>("PointCircle3RimDistanceTest",
                                                                                  "point,circle");
    DistanceRow<V3, Line3, &D3::PointLine3, nullptr, Own<Line3, V3>>("PointLine3DistanceTest", "point,line");
    DistanceRow<V3, Plane3, &D3::PointPlane, nullptr, Own<Plane3, V3>>("PointPlane3DistanceTest", "point,plane");
    DistanceRow<V3, Ray3, &D3::PointRay3, nullptr, Own<Ray3, V3>>("PointRay3DistanceTest", "point,ray");
    DistanceRow<V3, Rectangle3, &D3::PointRectangle3, &D3::SqrPointRectangle3, Own<Rectangle3, V3>>(
        "PointRectangle3DistanceTest", "point,rectangle");
    DistanceRow<V3, Segment3, &D3::PointSegment3, nullptr, Own<Segment3, V3>>("PointSegment3DistanceTest",
                                                                              "point,segmentStart,segmentEnd");
    DistanceRow<V3, Sphere3, &D3::PointSphere3>("PointSphere3DistanceTest", "point,sphere");
    DistanceRow<Ray2, Ray2, &D2::Ray2Ray2>("Ray2Ray2DistanceTest", "rayA,rayB");
    DistanceRow<Ray2, Segment2, &D2::Ray2Segment2>("Ray2Segment2DistanceTest", "ray,segmentStart,segmentEnd");
    DistanceRow<Ray3, Ray3, &D3::Ray3Ray3>("Ray3Ray3DistanceTest", "rayA,rayB");
    DistanceRow<Ray3, Segment3, &D3::Ray3Segment3>("Ray3Segment3DistanceTest", "ray,segmentStart,segmentEnd");
    DistanceRow<Segment2, Segment2, &D2::Segment2Segment2>("Segment2Segment2DistanceTest",
                                                           "segmentAStart,segmentAEnd,segmentBStart,segmentBEnd");
    SceneRegistry::Add(PairTest<Segment3, Box3>::MakeScene<Segment3Box3DistanceTest>("Segment3Box3DistanceTest",
                                                                                     "segmentStart,segmentEnd,box"));
    DistanceRow<Segment3, Segment3, &D3::Segment3Segment3>("Segment3Segment3DistanceTest",
                                                           "segmentAStart,segmentAEnd,segmentBStart,segmentBEnd");
    return true;
}();

}  // namespace
}  // namespace undercut::geometry_tests
