/*
 * Checks the Find and Test queries of Intersection3 against independent answers: dense sampling,
 * plane arithmetic in double precision, and hand-worked cases. Most randomized checks draw shapes
 * from a RandomShapes object, run Find and Test on the same pair, and require the two to agree.
 * The expected answer then comes from a signed depth that is positive inside a shape and negative
 * outside. Results too close to a boundary are left unjudged, because rounding could tip them
 * either way. The fixed cases cover that gap by pinning down touching, containment, parallel and
 * degenerate input.
 */
#include <gmock/gmock.h>

#include <optional>

#include "RandomShapes.h"
#include "geometry/distance/Distance3.h"
#include "geometry/intersection/Intersection3.h"

namespace undercut::geometry {
namespace {

using namespace Intersection3;
using testing::BoxDepth;
using testing::DistanceToComponent;
using testing::RandomShapes;
using testing::SampleComponent;
using testing::Sampled;
using enum IntersectionType;

// Rounds per randomized test. The triangle pair test sets its own higher count because only some
// of its pairs meet.
constexpr int SpaceTrials = 400;

// Components against solids -------------------------------------------------------------------------------------

template <class Component, class Shape, class Record>
void CheckAgainstSolidBox(const Component& component, const Shape& shape,
                          bool (*find)(const Component&, const Shape&, Record&),
                          bool (*test)(const Component&, const Shape&)) {
    // Both box kinds become a Box3 here, so one depth function can judge the oriented and the
    // axis-aligned queries alike.
    const Box3 box(shape);
    Record result;
    const bool found = find(component, shape, result);
    const Sampled sampled = SampleComponent<Vector3>(component, [&](Vector3 p) { return BoxDepth(p, box); });
    // An Unsure sampling skips both comparisons, so Find and Test may disagree on a grazing
    // component without failing here.
    if (sampled != Sampled::Unsure) {
        EXPECT_EQ(found, sampled == Sampled::Somewhere);
        EXPECT_EQ(test(component, shape), found);
    }
    // The count of points must follow from the type: two for a Segment, one for a Point and none
    // otherwise. This holds for misses and unsure cases too.
    EXPECT_EQ(result.quantity, result.type == Segment ? 2 : result.type == Point ? 1 : 0);
    testing::ExpectFoundWithin<Vector3>(component, result, found, [&](Vector3 p) { return BoxDepth(p, box); });
}

TEST(Intersection3Linear, ComponentsAgainstBoxesMatchSampling) {
    RandomShapes shapes(21);
    for (int trial = 0; trial < SpaceTrials; ++trial) {
        const Box3 box = shapes.MakeBox<Vector3>();
        const AxisAlignedBox3 aligned = shapes.MakeAxisAlignedBox<Vector3>();
        const Line3 line = shapes.MakeLine<Vector3>();
        const Ray3 ray = shapes.MakeRay<Vector3>();
        const Segment3 segment = shapes.MakeSegment<Vector3>();
        // The template takes plain function pointers, so a query's parameter types must match the
        // component and shape exactly. The record type is deduced from the Find function.
        CheckAgainstSolidBox(line, box, FindLineBox, TestLineBox);
        CheckAgainstSolidBox(ray, box, FindRayBox, TestRayBox);
        CheckAgainstSolidBox(segment, box, FindSegmentBox, TestSegmentBox);
        CheckAgainstSolidBox(line, aligned, FindLineAxisAlignedBox, TestLineAxisAlignedBox);
        CheckAgainstSolidBox(ray, aligned, FindRayAxisAlignedBox, TestRayAxisAlignedBox);
        CheckAgainstSolidBox(segment, aligned, FindSegmentAxisAlignedBox, TestSegmentAxisAlignedBox);
    }
}

TEST(Intersection3Linear, BoxesAtCornersEdgesAndFaces) {
    const AxisAlignedBox3 box{{0, 0, 0}, {1, 1, 1}};
    Ray3AxisAlignedBox3Intersection result;
    // The ray leaves through x = 1 after travelling 0.5. Its origin is inside the box, so the
    // reported piece starts there and not at the face behind it, x = 0.
    EXPECT_TRUE(FindRayAxisAlignedBox({{0.5f, 0.5f, 0.5f}, {1, 0, 0}}, box, result));
    EXPECT_EQ(result.type, Segment);
    EXPECT_EQ(result.point0, Vector3(0.5f, 0.5f, 0.5f));  // From the origin inside.
    EXPECT_EQ(result.point1, Vector3(1, 0.5f, 0.5f));
    Line3AxisAlignedBox3Intersection line;
    // Points on this line are (2 - s, s, 0). Staying within x <= 1 needs s >= 1, and staying
    // within y <= 1 needs s <= 1, so only (1, 1, 0) is shared.
    EXPECT_TRUE(FindLineAxisAlignedBox(Line3({2, 0, 0}, Vector3(-1, 1, 0).Normalized()), box, line));
    EXPECT_EQ(line.type, Point);  // Across an edge without entering.
    EXPECT_EQ(line.quantity, 1);
    // The line runs in two faces at once, x = 0 and y = 0. Boundary contact counts as being in the
    // box, so the whole stretch from z = 0 to z = 1 is reported.
    EXPECT_TRUE(FindLineAxisAlignedBox(Line3({0, 0, -1}, {0, 0, 1}), box, line));
    EXPECT_EQ(line.type, Segment);  // Along an edge.
    // The line passes 0.001 above the top face, so any tolerance in the query has to be smaller
    // than that. A miss must also leave point0 at zero in a record that has been used before.
    EXPECT_FALSE(FindLineAxisAlignedBox(Line3({0, 0, 1.001f}, {1, 0, 0}), box, line));
    EXPECT_EQ(line.point0, Vector3());
    EXPECT_FALSE(TestLineAxisAlignedBox(Line3({0, 0, 1.001f}, {1, 0, 0}), box));
}

template <class Component, class Record>
void CheckAgainstSphere(const Component& component, const Sphere3& sphere,
                        bool (*find)(const Component&, const Sphere3&, Record&),
                        bool (*test)(const Component&, const Sphere3&)) {
    // A sphere is treated as a surface here, unlike the solid boxes above. A component lying
    // wholly within it is therefore a miss.
    Record result;
    const bool found = find(component, sphere, result);
    // Find and Test are compared without regard to sampling, so they must give the same answer
    // even when the component only grazes the sphere.
    EXPECT_EQ(test(component, sphere), found);
    // Signed depth is positive inside the sphere. With radius 2, a point 1.5 from the center gives
    // 0.5 and a point 3 away gives -1.
    const auto inside = [&](Vector3 p) { return sphere.radius - (p - sphere.center).Magnitude(); };
    const Sampled in = SampleComponent<Vector3>(component, inside);
    // Negating the depth asks the opposite question, whether some part of the component lies
    // outside.
    const Sampled out = SampleComponent<Vector3>(component, [&](Vector3 p) { return -inside(p); });
    // A component is one unbroken piece, so having points on both sides of the surface forces it
    // to cross.
    if (in == Sampled::Somewhere && out == Sampled::Somewhere) {
        EXPECT_TRUE(found);
    }
    // With no part on one of the two sides there is nothing to cross, so a hit would be wrong.
    // When either sampling is Unsure and neither is Nowhere, the hit is left unjudged.
    if (in == Sampled::Nowhere || out == Sampled::Nowhere) {
        EXPECT_FALSE(found);
    }
    const LinearComponent3 c(component);
    for (int i = 0; i < result.quantity; ++i) {
        const Vector3 point = i == 0 ? result.point0 : result.point1;
        const float parameter = i == 0 ? result.parameter0 : result.parameter1;
        EXPECT_LT(DistanceToComponent(point, c), 1e-3f);
        EXPECT_NEAR((point - sphere.center).Magnitude(), sphere.radius, 1e-3f);
        // A segment's reported parameter runs from 0 at p0 to 1 at p1, while LinearComponent3
        // measures from the middle, from -max to max. For a segment of length 4, max is 2 and a
        // parameter of 0.25 becomes (0.5 - 1) * 2 = -1. Lines and rays need no conversion.
        const float t = c.IsSegment() ? (parameter * 2 - 1) * c.max : parameter;
        EXPECT_LT((c.Eval(t) - point).Magnitude(), 1e-3f);
    }
}

TEST(Intersection3Linear, ComponentsAgainstSpheresMatchSampling) {
    RandomShapes shapes(22);
    for (int trial = 0; trial < SpaceTrials; ++trial) {
        const Sphere3 sphere = shapes.MakeBall<Vector3>();
        CheckAgainstSphere(shapes.MakeLine<Vector3>(), sphere, FindLineSphere, TestLineSphere);
        CheckAgainstSphere(shapes.MakeRay<Vector3>(), sphere, FindRaySphere, TestRaySphere);
        CheckAgainstSphere(shapes.MakeSegment<Vector3>(), sphere, FindSegmentSphere, TestSegmentSphere);
    }
}

TEST(Intersection3Linear, SpheresFollowTheirRules) {
    const Sphere3 unit{{0, 0, 0}, 1};
    Line3Sphere3Intersection line;
    // The line y = 1 touches the unit sphere only at (0, 1, 0). The second point and parameter
    // must then read as zero and not hold leftovers.
    EXPECT_TRUE(FindLineSphere(Line3({-2, 1, 0}, {1, 0, 0}), unit, line));
    EXPECT_EQ(line.type, Point);  // Tangent.
    EXPECT_EQ(line.quantity, 1);
    EXPECT_EQ(line.point1, Vector3());
    EXPECT_EQ(line.parameter1, 0);
    Ray3Sphere3Intersection ray;
    // The origin itself is on the surface, so a hit at parameter 0 counts even though the ray
    // heads away from the sphere.
    EXPECT_TRUE(TestRaySphere({{1, 0, 0}, {1, 0, 0}}, unit));
    EXPECT_TRUE(FindRaySphere({{1, 0, 0}, {1, 0, 0}}, unit, ray));
    EXPECT_EQ(ray.parameter0, 0);  // From its surface outwards.
    Segment3Sphere3Intersection segment;
    // Both ends are inside and the segment never reaches the surface, so this is a miss.
    EXPECT_FALSE(TestSegmentSphere(Segment3({-0.5f, 0, 0}, {0.5f, 0, 0}), unit));
    EXPECT_FALSE(FindSegmentSphere(Segment3({-0.5f, 0, 0}, {0.5f, 0, 0}), unit, segment));
    // The surface is met at x = -1 and x = 1 on a segment from -2 to 2, giving (-1 + 2) / 4 = 0.25
    // and (1 + 2) / 4 = 0.75.
    EXPECT_TRUE(FindSegmentSphere(Segment3({-2, 0, 0}, {2, 0, 0}), unit, segment));
    EXPECT_EQ(segment.quantity, 2);
    EXPECT_FLOAT_EQ(segment.parameter0, 0.25f);
    EXPECT_FLOAT_EQ(segment.parameter1, 0.75f);
    // This segment starts at the center and ends on the surface, so its one hit is at the very end
    // of the range, which is inclusive.
    EXPECT_TRUE(FindSegmentSphere(Segment3({0, 0, 0}, {1, 0, 0}), unit, segment));
    EXPECT_FLOAT_EQ(segment.parameter0, 1);  // At p1.
}

// Components against flat shapes ---------------------------------------------------------------------------------

/// Where a component meets a plane, in double precision: its parameter, or nothing when nearly parallel.
std::optional<double> PlaneCrossing(const LinearComponent3& component, Vector3 normal, Vector3 point) {
    // This is the rate at which the component approaches the plane per unit of t. A zero normal,
    // as from a triangle without area, makes it 0 and so yields nothing.
    const double heading = double(component.direction.x) * normal.x + double(component.direction.y) * normal.y +
                           double(component.direction.z) * normal.z;
    // Dividing by a small heading would magnify rounding in the offset, and the crossing would be
    // too vague to compare with a tolerance of 1e-3. For unit vectors, 0.05 is a slope of about
    // three degrees.
    if (std::abs(heading) < 0.05) return std::nullopt;
    const Vector3 offset = point - component.origin;
    // Solves (origin + t * direction - point) . normal = 0 for t. From a height of 3 with
    // direction (0, -1, 0) above the plane y = 0, this is -3 / -1 = 3.
    return (double(offset.x) * normal.x + double(offset.y) * normal.y + double(offset.z) * normal.z) / heading;
}

/// Whether a crossing at t is well inside the range (1), well outside (-1), or near an end (0).
int RangeSide(const LinearComponent3& component, double t) {
    // For a range of 0 to 5, t = 2 gives 1, t = -0.5 gives -1 and t = 5.0005 gives 0. Callers
    // assert nothing about the range on 0, since the end may fall either way there.
    return t > component.min + 1e-3 && t < component.max - 1e-3   ? 1
           : t < component.min - 1e-3 || t > component.max + 1e-3 ? -1
                                                                  : 0;
}

TEST(Intersection3Linear, ComponentsThroughTrianglesMatchExactArithmetic) {
    RandomShapes shapes(23);
    for (int trial = 0; trial < SpaceTrials; ++trial) {
        const Triangle3 triangle = shapes.MakeTriangle<Vector3>();
        const Vector3 normal = UnitCross(triangle.v1 - triangle.v0, triangle.v2 - triangle.v0);
        const Line3 line = shapes.MakeLine<Vector3>();
        const Ray3 ray = shapes.MakeRay<Vector3>();
        const Segment3 segment = shapes.MakeSegment<Vector3>();
        BarycentricIntersection3 results[3];
        const bool found[] = {FindLineTriangle(line, triangle, results[0]), FindRayTriangle(ray, triangle, results[1]),
                              FindSegmentTriangle(segment, triangle, results[2])};
        // These start uninitialized, and the comparison with the Find results below reads them for
        // hits and misses alike. The Test functions must therefore write the type on a miss as
        // well.
        IntersectionType types[3];
        EXPECT_EQ(TestLineTriangle(line, triangle, &types[0]), found[0]);
        EXPECT_EQ(TestRayTriangle(ray, triangle, &types[1]), found[1]);
        EXPECT_EQ(TestSegmentTriangle(segment, triangle, &types[2]), found[2]);
        const LinearComponent3 components[] = {line, ray, segment};
        for (int k = 0; k < 3; ++k) {
            // This comes before the skip below, so the types are compared for near-parallel
            // components and triangles without area too.
            EXPECT_EQ(types[k], results[k].type);
            const auto t = PlaneCrossing(components[k], normal, triangle.v0);
            if (!t || normal == Vector3()) continue;
            const Vector3 foot = components[k].Eval(float(*t));
            // The smallest weight tells inside from outside: weights (0.5, 0.6, -0.1) put the foot
            // beyond one edge, while three positive weights put it within the triangle.
            const Vector3 weights = triangle.CalcBarycentricCoords(foot);
            const float least = std::min({weights.x, weights.y, weights.z});
            const int side = RangeSide(components[k], *t);
            // A hit is required only when the crossing is clearly in range and the foot clearly
            // inside. Failing clearly on either count is enough to demand a miss, and what lies
            // between is not judged.
            if (side == 1 && least > 1e-3f) {
                EXPECT_TRUE(found[k]) << k;
            }
            if (side == -1 || least < -1e-3f) {
                EXPECT_FALSE(found[k]) << k;
            }
            if (!found[k]) continue;
            const BarycentricIntersection3& hit = results[k];
            EXPECT_LT((hit.point - foot).Magnitude(), 1e-3f);
            EXPECT_NEAR(hit.barycentric0 + hit.barycentric1 + hit.barycentric2, 1, 1e-6);
            // The reported weights must belong to v0, v1 and v2 in that order. Swapping two of
            // them would still sum to 1 but would rebuild a different point.
            const Vector3 weighted =
                triangle.v0 * hit.barycentric0 + triangle.v1 * hit.barycentric1 + triangle.v2 * hit.barycentric2;
            EXPECT_LT((weighted - hit.point).Magnitude(), 1e-3f);
        }
    }
}

TEST(Intersection3Linear, FlatShapesMatchExactArithmetic) {
    RandomShapes shapes(24);
    for (int trial = 0; trial < SpaceTrials; ++trial) {
        const Vector3 normal = shapes.Direction<Vector3>(), center = shapes.Point<Vector3>(3);
        Vector3 axis0, axis1;
        // The two axes come from the normal and are shared by the circle and the rectangle, so
        // both shapes lie in one plane about one center.
        VectorMath::CompleteBasis(axis0, axis1, normal);
        const Circle3 circle(center, axis0, axis1, shapes.Range(0.5f, 4));
        const Rectangle3 rectangle(center, axis0, axis1, {shapes.Range(0.5f, 3), shapes.Range(0.5f, 3)});
        // The rectangle again as a polygon, which must agree with it.
        Polygon3 polygon(4, Plane3(rectangle.normal, center));
        const auto corners = rectangle.CalcVertices();
        for (int i = 0; i < 4; ++i) polygon.SetVertex(i, corners[i]);
        // The edges are derived from the corners, so they are brought up to date once the four
        // corners are set and before any query uses the polygon.
        polygon.UpdateEdges();

        const Line3 line = shapes.MakeLine<Vector3>();
        const Ray3 ray = shapes.MakeRay<Vector3>();
        const Segment3 segment = shapes.MakeSegment<Vector3>();
        const LinearComponent3 components[] = {line, ray, segment};
        SurfaceIntersection3 onCircle[3], onRectangle[3], onPolygon[3];
        // The return values are dropped here; the checks below read the outcome from each record's
        // type, where Empty stands for a miss.
        FindLineCircle(line, circle, onCircle[0]);
        FindRayCircle(ray, circle, onCircle[1]);
        FindSegmentCircle(segment, circle, onCircle[2]);
        FindLineRectangle(line, rectangle, onRectangle[0]);
        FindRayRectangle(ray, rectangle, onRectangle[1]);
        FindSegmentRectangle(segment, rectangle, onRectangle[2]);
        FindLinePolygon(line, polygon, onPolygon[0]);
        FindRayPolygon(ray, polygon, onPolygon[1]);
        FindSegmentPolygon(segment, polygon, onPolygon[2]);
        for (int k = 0; k < 3; ++k) {
            // One crossing serves the three shapes, because the circle, rectangle and polygon
            // share this plane.
            const auto t = PlaneCrossing(components[k], circle.normal, center);
            if (!t) continue;
            const Vector3 foot = components[k].Eval(float(*t));
            const int side = RangeSide(components[k], *t);
            const float circleDepth = circle.radius - (foot - center).Magnitude();
            // The depth in a rectangle is the smaller margin over its two axes. With extents (2,
            // 1), a foot at (1.5, 0.2) gives min(0.5, 0.8) = 0.5, and one at (1.5, 1.2) gives
            // min(0.5, -0.2) = -0.2, which is outside.
            const float rectangleDepth = std::min(rectangle.extents.x - std::abs(Dot(foot - center, axis0)),
                                                  rectangle.extents.y - std::abs(Dot(foot - center, axis1)));
            // The polygon is judged by the rectangle's depth, since it has the same corners.
            for (const auto& [result, depth] :
                 {std::pair{onCircle[k], circleDepth}, std::pair{onRectangle[k], rectangleDepth},
                  std::pair{onPolygon[k], rectangleDepth}}) {
                if (side == 1 && depth > 1e-3f) {
                    EXPECT_EQ(result.type, Point) << k;
                }
                if (side == -1 || depth < -1e-3f) {
                    EXPECT_EQ(result.type, Empty) << k;
                }
                if (result.type == Point) {
                    EXPECT_LT((result.point - foot).Magnitude(), 1e-3f);
                }
            }
        }
    }
    // Lying in the plane is no intersection.
    const Circle3 flat({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1);
    Line3Circle3Intersection result;
    // The line passes through the circle's center within its plane, yet counts as a miss. The
    // plane queries differ: they report containment as a hit.
    EXPECT_FALSE(FindLineCircle(Line3({0, 0, 0}, {1, 0, 0}), flat, result));
}

TEST(Intersection3Linear, PlanesReportCrossingsAndContainment) {
    // A Plane3 built from a normal n and a number c holds the points where n . p = c, so this one
    // is y = 0.
    const Plane3 ground({0, 1, 0}, 0.0f);
    IntersectionType type;
    // For a component lying in the plane, the type names the component itself: Line, Ray or
    // Segment. Point is kept for a single crossing.
    EXPECT_TRUE(TestLinePlane(Line3({0, 0, 0}, {1, 0, 0}), ground, &type));
    EXPECT_EQ(type, Line);
    EXPECT_TRUE(TestRayPlane({{0, 0, 0}, {1, 0, 0}}, ground, &type));
    EXPECT_EQ(type, Ray);
    Segment3Plane3Intersection segment;
    EXPECT_TRUE(FindSegmentPlane(Segment3({0, 0, 0}, {1, 0, 0}), ground, segment));
    EXPECT_EQ(segment.type, Segment);
    EXPECT_EQ(segment.point, Vector3());
    EXPECT_EQ(segment.parameter, 0);
    EXPECT_TRUE(TestSegmentPlane(Segment3({0, 0, 0}, {0, 1, 0}), ground, &type));
    EXPECT_EQ(type, Point);  // An end on the plane.
    EXPECT_TRUE(TestSegmentPlane(Segment3({0, 0, 0}, {1, 0, 0}), ground, &type));
    EXPECT_EQ(type, Segment);
    EXPECT_FALSE(TestSegmentPlane(Segment3({0, 1, 0}, {1, 2, 0}), ground, &type));
    // The height falls from 3 to -1, a drop of 4, and reaches 0 after 3 of it: 3 / 4 = 0.75.
    EXPECT_TRUE(FindSegmentPlane(Segment3({0, 3, 0}, {0, -1, 0}), ground, segment));
    EXPECT_FLOAT_EQ(segment.parameter, 0.75f);

    RandomShapes shapes(25);
    for (int trial = 0; trial < SpaceTrials; ++trial) {
        const Plane3 plane(shapes.Direction<Vector3>(), shapes.Point<Vector3>(3));
        const Ray3 ray = shapes.MakeRay<Vector3>();
        const Segment3 piece = shapes.MakeSegment<Vector3>();
        Ray3Plane3Intersection hit;
        const bool found = FindRayPlane(ray, plane, hit);
        EXPECT_EQ(TestRayPlane(ray, plane, &type), found);
        // The types are compared on misses too, so both functions must set a type whatever the
        // outcome.
        EXPECT_EQ(type, hit.type);
        if (found) {
            EXPECT_LT(std::abs(plane.GetSignedDistance(hit.point)), 1e-3f);
        }
        // A segment crosses a plane exactly when its ends lie on opposite sides. Ends within 1e-3
        // of the plane are skipped, as the sign of their distance cannot be relied on.
        const float s0 = plane.GetSignedDistance(piece.p0), s1 = plane.GetSignedDistance(piece.p1);
        if (std::abs(s0) > 1e-3f && std::abs(s1) > 1e-3f) {
            EXPECT_EQ(FindSegmentPlane(piece, plane, segment), (s0 < 0) != (s1 < 0));
            EXPECT_EQ(TestSegmentPlane(piece, plane), (s0 < 0) != (s1 < 0));
            if (segment.type == Point) {
                EXPECT_LT(std::abs(plane.GetSignedDistance(segment.point)), 1e-3f);
            }
        }
    }
}

// Pairs of shapes --------------------------------------------------------------------------------------------------

TEST(Intersection3Shapes, BoxesAgainstSampledPoints) {
    RandomShapes shapes(26);
    for (int trial = 0; trial < SpaceTrials; ++trial) {
        const Box3 box0 = shapes.MakeBox<Vector3>(), box1 = shapes.MakeBox<Vector3>();
        // Points of box 0 on a grid, against box 1.
        float deepest = -Math::Infinity;
        constexpr int Steps = 12;
        for (int i = 0; i <= Steps; ++i) {
            for (int j = 0; j <= Steps; ++j) {
                for (int k = 0; k <= Steps; ++k) {
                    // The grid runs over the box's own axes from one face to the opposite one:
                    // index 0 maps to -1, 6 to 0 and 12 to 1 times the extent. Corners, edges and
                    // faces are thus included.
                    const Vector3 local(box0.extents.x * (2.0f * i / Steps - 1),
                                        box0.extents.y * (2.0f * j / Steps - 1),
                                        box0.extents.z * (2.0f * k / Steps - 1));
                    const Vector3 p =
                        box0.center + box0.axes[0] * local.x + box0.axes[1] * local.y + box0.axes[2] * local.z;
                    deepest = std::max(deepest, BoxDepth(p, box1));
                }
            }
        }
        // This works in one direction only. A point inside both boxes proves an overlap, but a
        // thin overlap can slip between grid points, so finding none proves nothing.
        if (deepest > 0) {
            EXPECT_TRUE(TestBoxBox(box0, box1));
        }

        const Sphere3 sphere = shapes.MakeBall<Vector3>();
        const AxisAlignedBox3 aligned = shapes.MakeAxisAlignedBox<Vector3>();
        // The sphere is solid in these queries: it meets the box when the box is nearer to its
        // center than the radius. A distance of 2.5 with radius 1 leaves a gap of 1.5 and no
        // contact.
        const float gap = Distance3::PointBox3(sphere.center, box0) - sphere.radius;
        if (std::abs(gap) > 1e-4f) {
            EXPECT_EQ(TestBoxSphere(box0, sphere), gap < 0);
        }
        const float alignedGap = Distance3::PointAxisAlignedBox3(sphere.center, aligned) - sphere.radius;
        if (std::abs(alignedGap) > 1e-4f) {
            EXPECT_EQ(TestAxisAlignedBoxSphere(aligned, sphere), alignedGap < 0);
        }

        const Capsule3 capsule{shapes.MakeSegment<Vector3>(), shapes.Range(0.1f, 1)};
        // A capsule is made of the points within its radius of a segment. It meets the box if some
        // point of the segment is that close to the box, so sampling the segment alone is enough.
        const Sampled reached = SampleComponent<Vector3>(
            capsule.segment, [&](Vector3 p) { return capsule.radius - Distance3::PointBox3(p, box0); });
        if (reached != Sampled::Unsure) {
            EXPECT_EQ(TestBoxCapsule(box0, capsule), reached == Sampled::Somewhere);
        }

        // A plane through the box's span cuts it; one beyond its reach does not.
        const Plane3 plane(shapes.Direction<Vector3>(), shapes.Point<Vector3>(5));
        // A box is convex, so its least and greatest signed distances from the plane occur at
        // corners. The plane cuts the box when 0 lies between the two.
        float low = Math::Infinity, high = -Math::Infinity;
        for (const Vector3 corner : box0.CalcVertices()) {
            low = std::min(low, plane.GetSignedDistance(corner));
            high = std::max(high, plane.GetSignedDistance(corner));
        }
        if (low > 1e-4f || high < -1e-4f) {
            EXPECT_FALSE(TestPlaneBox(plane, box0));
        }
        if (low < -1e-4f && high > 1e-4f) {
            EXPECT_TRUE(TestPlaneBox(plane, box0));
        }
        // The range must start afresh, or the corners of box0 would widen the one measured for the
        // aligned box.
        low = Math::Infinity, high = -Math::Infinity;
        for (const Vector3 corner : aligned.CalcVertices()) {
            low = std::min(low, plane.GetSignedDistance(corner));
            high = std::max(high, plane.GetSignedDistance(corner));
        }
        if (std::abs(low) > 1e-4f && std::abs(high) > 1e-4f) {
            EXPECT_EQ(TestPlaneAxisAlignedBox(plane, aligned), low < 0 && high > 0);
        }
    }
    // Their z axes are parallel, so the faces alone decide: apart along the turned box's diagonal face, then not.
    const Vector3 diagonal = Vector3(1, 1, 0).Normalized();
    const Box3 upright({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
    // Along the diagonal, the upright box reaches sqrt(2) = 1.414 and the turned one 1, together
    // 2.414. The centers are 2.5 * sqrt(2) = 3.536 apart, so a gap remains. At 1.6 the distance is
    // 2.263 and the boxes overlap.
    const Box3 turned({2.5f, 2.5f, 0}, diagonal, Vector3(-diagonal.y, diagonal.x, 0), {0, 0, 1}, {1, 1, 1});
    EXPECT_FALSE(TestBoxBox(upright, turned));
    const Box3 near({1.6f, 1.6f, 0}, diagonal, Vector3(-diagonal.y, diagonal.x, 0), {0, 0, 1}, {1, 1, 1});
    EXPECT_TRUE(TestBoxBox(upright, near));

    // A box resting on a plane.
    const Plane3 floor({0, 1, 0}, 0.0f);
    // The two plane queries treat bare contact differently. The lowest corners are at distance
    // exactly 0, which is a miss for the aligned box and a hit for the oriented one. Code that
    // swaps one box kind for the other will see this change.
    EXPECT_FALSE(TestPlaneAxisAlignedBox(floor, {{0, 0, 0}, {1, 1, 1}}));
    EXPECT_TRUE(TestPlaneBox(floor, Box3(AxisAlignedBox3{{0, 0, 0}, {1, 1, 1}})));
    AxisAlignedBox3 overlap;
    // The overlap takes the larger of the two minimums and the smaller of the two maximums. The
    // boxes share only the face x = 1, so the result has no thickness and still counts as a hit.
    EXPECT_TRUE(FindAxisAlignedBoxAxisAlignedBox({{0, 0, 0}, {1, 1, 1}}, {{1, 0, 0}, {2, 1, 1}}, overlap));
    EXPECT_EQ(overlap.min, Vector3(1, 0, 0));
    EXPECT_EQ(overlap.max, Vector3(1, 1, 1));
    // In z the first box ends at 1 and the second starts at 1.01. The miss must also clear the
    // overlap left by the previous call.
    EXPECT_FALSE(FindAxisAlignedBoxAxisAlignedBox({{0, 0, 0}, {1, 1, 1}}, {{1, 0, 1.01f}, {2, 1, 2}}, overlap));
    EXPECT_EQ(overlap.max, Vector3());
}

TEST(Intersection3Shapes, PlanesMeetPlanesAndSpheres) {
    Plane3Plane3Intersection planes;
    // The first is y = 2 and the second -y = -2, which is the same set of points.
    const Plane3 up({0, 1, 0}, 2.0f), down({0, -1, 0}, -2.0f);
    EXPECT_TRUE(FindPlanePlane(up, down, planes));
    EXPECT_EQ(planes.type, Plane);  // The same plane, facing the other way.
    // Test answers only whether the planes cross in a line, so it is false for coincident planes
    // although Find reports those as a hit.
    EXPECT_FALSE(TestPlanePlane(up, down));
    EXPECT_FALSE(FindPlanePlane(up, {{0, 1, 0}, 3.0f}, planes));

    Plane3Sphere3Intersection touching;
    // The center is 1.000005 above the plane y = 2 while the radius is 1. The query must accept
    // this tiny excess as touching and return a circle of radius 0.
    EXPECT_TRUE(FindPlaneSphere(up, {{0, 3 + 0.5e-5f, 0}, 1}, touching));
    EXPECT_EQ(touching.type, Point);
    EXPECT_EQ(touching.circle.radius, 0);

    RandomShapes shapes(27);
    for (int trial = 0; trial < SpaceTrials; ++trial) {
        const Plane3 a(shapes.Direction<Vector3>(), shapes.Point<Vector3>(3));
        const Plane3 b(shapes.Direction<Vector3>(), shapes.Point<Vector3>(3));
        if (FindPlanePlane(a, b, planes) && planes.type == Line) {
            EXPECT_TRUE(TestPlanePlane(a, b));
            // Several spread-out parameters are needed, since a line with the right origin but a
            // wrong direction would pass at t = 0 alone.
            for (const float t : {-3.0f, 0.0f, 5.0f}) {
                EXPECT_LT(std::abs(a.GetSignedDistance(planes.line.Eval(t))), 1e-3f);
                EXPECT_LT(std::abs(b.GetSignedDistance(planes.line.Eval(t))), 1e-3f);
            }
        }
        const Sphere3 sphere = shapes.MakeBall<Vector3>();
        Plane3Sphere3Intersection cut;
        const float away = std::abs(a.GetSignedDistance(sphere.center));
        EXPECT_EQ(FindPlaneSphere(a, sphere, cut), TestPlaneSphere(a, sphere));
        if (away < sphere.radius - 1e-3f) {
            // A fatal check, because the circle read below has no meaning for another type.
            ASSERT_EQ(cut.type, Other);
            for (const float angle : {0.0f, 1.0f, 4.0f}) {
                const Vector3 p = cut.circle.Eval(angle);
                EXPECT_LT(std::abs(a.GetSignedDistance(p)), 1e-3f);
                EXPECT_NEAR((p - sphere.center).Magnitude(), sphere.radius, 1e-3f);
            }
        }
        if (away > sphere.radius + 1e-3f) {
            EXPECT_EQ(cut.type, Empty);
        }
    }
}

TEST(Intersection3Shapes, PlanesCutTriangles) {
    const Plane3 ground({0, 1, 0}, 0.0f);
    Plane3Triangle3Intersection result;
    EXPECT_TRUE(FindPlaneTriangle(ground, {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, result));
    EXPECT_EQ(result.type, Polygon);
    EXPECT_EQ(result.quantity, 3);
    // Only the corner at the origin has height 0 and the other two are both at 1, so the triangle
    // touches the plane at one point.
    EXPECT_TRUE(FindPlaneTriangle(ground, {{0, 0, 0}, {1, 1, 0}, {0, 1, 1}}, result));
    EXPECT_EQ(result.type, Point);
    EXPECT_EQ(result.GetPoint(0), Vector3(0, 0, 0));
    // The heights are -1, 1 and 0. The first edge crosses the plane halfway, at (0.5, 0, 0), and
    // the third corner already lies on it.
    EXPECT_TRUE(FindPlaneTriangle(ground, {{0, -1, 0}, {1, 1, 0}, {0, 0, 1}}, result));
    EXPECT_EQ(result.type, Segment);
    EXPECT_EQ(result.GetPoint(1), Vector3(0, 0, 1));  // The crossing first, then the corner on the plane.

    RandomShapes shapes(28);
    for (int trial = 0; trial < SpaceTrials; ++trial) {
        const Plane3 plane(shapes.Direction<Vector3>(), shapes.Point<Vector3>(2));
        const Triangle3 triangle = shapes.MakeTriangle<Vector3>();
        const bool found = FindPlaneTriangle(plane, triangle, result);
        EXPECT_EQ(TestPlaneTriangle(plane, triangle), found);
        float low = Math::Infinity, high = -Math::Infinity;
        for (const Vector3 v : triangle.GetVertices()) {
            low = std::min(low, plane.GetSignedDistance(v));
            high = std::max(high, plane.GetSignedDistance(v));
        }
        // Corners clearly on both sides force a Segment, and corners clearly on one side force
        // Empty. A plane passing within 1e-3 of an extreme corner may be reported in other ways.
        if (low < -1e-3f && high > 1e-3f) {
            EXPECT_EQ(result.type, Segment);
        }
        if (low > 1e-3f || high < -1e-3f) {
            EXPECT_EQ(result.type, Empty);
        }
        for (int i = 0; i < result.quantity; ++i) {
            const Vector3 p = result.GetPoint(i);
            EXPECT_LT(std::abs(plane.GetSignedDistance(p)), 1e-3f);
            const Vector3 weights = triangle.CalcBarycentricCoords(p);
            EXPECT_GT(std::min({weights.x, weights.y, weights.z}), -1e-3f);
        }
    }
}

TEST(Intersection3Shapes, SpheresMeetSpheres) {
    using enum SphereSphereIntersectionType;
    Sphere3Sphere3Intersection result;
    const Sphere3 unit{{0, 0, 0}, 1};
    // Names such as Point in this table belong to SphereSphereIntersectionType: the using
    // declaration in this block hides those of the same name from IntersectionType. In the
    // touching rows the centers are apart by the sum or the difference of the radii. For a sphere
    // lying wholly inside the other, the contact point is midway between the centers, as 0.05 is
    // for 0 and 0.1.
    const std::tuple<Sphere3, Sphere3, SphereSphereIntersectionType, Vector3> cases[] = {
        {unit, unit, Same, {}},
        {unit, {{2, 0, 0}, 1}, Point, {1, 0, 0}},
        {unit, {{3, 0, 0}, 1}, SphereSphereIntersectionType::Empty, {}},
        {{{0.5f, 0, 0}, 0.5f}, unit, FirstInsideSecondPoint, {1, 0, 0}},
        {unit, {{-0.5f, 0, 0}, 0.5f}, SecondInsideFirstPoint, {-1, 0, 0}},
        {{{0.1f, 0, 0}, 0.2f}, unit, FirstInsideSecond, {0.05f, 0, 0}},
        {unit, {{0.1f, 0, 0}, 0.2f}, SecondInsideFirst, {0.05f, 0, 0}},
    };
    for (const auto& [a, b, kind, contact] : cases) {
        EXPECT_EQ(FindSphereSphere(a, b, result), kind != SphereSphereIntersectionType::Empty);
        EXPECT_EQ(result.kind, kind);
        EXPECT_LT((result.contactPoint - contact).Magnitude(), 1e-6f);
    }

    RandomShapes shapes(29);
    for (int trial = 0; trial < SpaceTrials; ++trial) {
        const Sphere3 a = shapes.MakeBall<Vector3>(), b = shapes.MakeBall<Vector3>();
        const bool found = FindSphereSphere(a, b, result);
        EXPECT_EQ(TestSphereSphere(a, b), found);
        // Only a Circle kind has points to check against both surfaces; the fixed table above
        // covers the other kinds.
        if (result.kind != Circle) continue;
        for (const float angle : {0.0f, 2.0f, 5.0f}) {
            const Vector3 p = result.circle.Eval(angle);
            EXPECT_NEAR((p - a.center).Magnitude(), a.radius, 1e-3f);
            EXPECT_NEAR((p - b.center).Magnitude(), b.radius, 1e-3f);
        }
    }
}

/// How far a point lies from a triangle's plane and outside its corners' weights.
float OffTriangle(Vector3 point, const Triangle3& triangle) {
    const Plane3 plane(triangle.v0, triangle.v1, triangle.v2);
    const Vector3 weights = triangle.CalcBarycentricCoords(point);
    // The result mixes a distance with a weight, so it is a measure of error and not a true
    // distance. It is 0 on the triangle and positive elsewhere. A point 0.01 above the plane with
    // weights (0.5, 0.7, -0.2) gives max(0.01, 0.2) = 0.2. The triangle needs an area, as its
    // plane is built from the corners.
    return std::max(std::abs(plane.GetSignedDistance(point)), -std::min({weights.x, weights.y, weights.z}));
}

TEST(Intersection3Shapes, TrianglePairsLieOnBoth) {
    RandomShapes shapes(30);
    int crossings = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const Triangle3 a = shapes.MakeTriangle<Vector3>(), b = shapes.MakeTriangle<Vector3>();
        Triangle3Triangle3Intersection result;
        const bool found = FindTriangleTriangle(a, b, result);
        IntersectionType type;
        const bool tested = TestTriangleTriangle(a, b, &type);
        // The type pointer is optional, and leaving it out must not alter the answer.
        EXPECT_EQ(tested, TestTriangleTriangle(a, b));
        if (tested) {
            EXPECT_EQ(type, Other);  // Random planes are never parallel.
        }
        // Sampling triangle b's segments of points against triangle a.
        float closest = Math::Infinity;
        for (int i = 0; i <= 40; ++i) {
            // Stopping at i + j = 40 keeps the two weights from summing past 1, so the 861 samples
            // stay on triangle b.
            for (int j = 0; i + j <= 40; ++j) {
                closest = std::min(closest, OffTriangle(b.EvalBarycentric(i / 40.0f, j / 40.0f), a));
            }
        }
        if (!found) {
            // A sample of b lying on a would prove that they meet, so after a miss none may come
            // this close. A hit is not judged by the samples, since the grid can step over a
            // crossing.
            EXPECT_GT(closest, 1e-4f);
            continue;
        }
        ++crossings;
        EXPECT_TRUE(tested);
        EXPECT_FALSE(result.touching);
        EXPECT_EQ(result.type, Segment);
        for (int i = 0; i < result.quantity; ++i) {
            EXPECT_LT(OffTriangle(result.GetPoint(i), a), 1e-3f);
            EXPECT_LT(OffTriangle(result.GetPoint(i), b), 1e-3f);
        }
    }
    // Guards against an empty success: if hardly any pair met, the checks on the reported points
    // would scarcely run.
    EXPECT_GT(crossings, 50);
}

TEST(Intersection3Shapes, TrianglesTouchingAndCoplanar) {
    // The floor covers the points with y = 0, x >= 0, z >= 0 and x + z <= 2. The cases below can
    // be checked against these bounds.
    const Triangle3 floor({0, 0, 0}, {0, 0, 2}, {2, 0, 0});
    Triangle3Triangle3Intersection result;
    // Standing on the floor with one corner inside it.
    EXPECT_TRUE(FindTriangleTriangle(floor, {{0.5f, 0, 0.5f}, {0.5f, 1, 0.5f}, {1, 1, 0}}, result));
    EXPECT_EQ(result.type, Point);
    EXPECT_TRUE(result.touching);
    EXPECT_EQ(result.GetPoint(0), Vector3(0.5f, 0, 0.5f));
    // With an edge in the floor's plane, crossing it.
    EXPECT_TRUE(FindTriangleTriangle(floor, {{-1, 0, 0.5f}, {3, 0, 0.5f}, {1, 1, 0.5f}}, result));
    EXPECT_EQ(result.type, Segment);
    EXPECT_TRUE(result.touching);
    // Passing through it.
    EXPECT_TRUE(FindTriangleTriangle(floor, {{0.5f, -1, 0.5f}, {0.5f, 1, 0.5f}, {0.5f, 1, -3}}, result));
    EXPECT_EQ(result.type, Segment);
    EXPECT_FALSE(result.touching);

    const Triangle3 inside({0.2f, 0, 0.2f}, {0.2f, 0, 0.8f}, {0.8f, 0, 0.2f});
    // Coplanar pairs count as a miss for Find unless the last argument asks for them. Test has no
    // such switch and reports them as Plane.
    EXPECT_FALSE(FindTriangleTriangle(floor, inside, result));
    EXPECT_TRUE(FindTriangleTriangle(floor, inside, result, true));
    EXPECT_EQ(result.type, Plane);
    EXPECT_EQ(result.coplanarType, Polygon);
    EXPECT_EQ(result.quantity, 3);
    // The points are checked only for lying on the inner triangle, so the corner the polygon
    // starts from and its direction are left open.
    for (int i = 0; i < 3; ++i) EXPECT_LT(OffTriangle(result.GetPoint(i), inside), 1e-5f);
    IntersectionType type;
    EXPECT_TRUE(TestTriangleTriangle(floor, inside, &type));
    EXPECT_EQ(type, Plane);
}

// A triangle with no area spans no plane: the two meet where it meets the other's plane inside the other, whichever
// of the two comes first.
TEST(Intersection3Shapes, TrianglesWithNoAreaMeetOnTheOthersPlane) {
    const Triangle3 floor({0, 0, 0}, {0, 0, 2}, {2, 0, 0});
    const Triangle3 post({0.5f, -1, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 1, 0.5f});  // Upright through the floor.
    const Triangle3 away({9, -1, 9}, {9, 0, 9}, {9, 1, 9});                    // Upright beside it.
    const Triangle3 lying({-1, 0, 0.5f}, {0, 0, 0.5f}, {3, 0, 0.5f});          // Along the floor, across it.
    Triangle3Triangle3Intersection result;
    // Both argument orders are run, because a triangle without area has to work as the first shape
    // as well as the second.
    for (const bool first : {true, false}) {
        const auto find = [&](const Triangle3& flat) {
            return first ? FindTriangleTriangle(flat, floor, result, true)
                         : FindTriangleTriangle(floor, flat, result, true);
        };
        EXPECT_TRUE(find(post));
        EXPECT_EQ(result.type, Point);
        EXPECT_EQ(result.quantity, 1);
        EXPECT_NEAR((result.GetPoint(0) - Vector3(0.5f, 0, 0.5f)).Magnitude(), 0, 1e-5f);
        // The same record has just held one point, so a miss must bring its count back to zero.
        EXPECT_FALSE(find(away)) << "a triangle with no area a long way off, first " << first;
        EXPECT_EQ(result.quantity, 0);
        EXPECT_TRUE(find(lying));
        EXPECT_EQ(result.type, Plane);
        // The floor covers x = 0 to 1.5 at z = 0.5, so the shared part is a stretch with two ends
        // and not a polygon.
        EXPECT_EQ(result.coplanarType, Segment);
        ASSERT_EQ(result.quantity, 2);
        for (int i = 0; i < result.quantity; ++i) {
            // The distance is taken from the floor, as the other triangle spans no plane to
            // measure from.
            EXPECT_LT(OffTriangle(result.GetPoint(i), floor), 1e-5f) << "first " << first;
            EXPECT_NEAR(result.GetPoint(i).z, 0.5f, 1e-5f);
        }
    }
    // Neither triangle gives a plane here, so the query has nothing to cut with and still has to
    // report a miss.
    EXPECT_FALSE(FindTriangleTriangle(post, away, result, true));
    EXPECT_FALSE(TestTriangleTriangle(away, floor));
}

TEST(Intersection3, DegenerateInputEnds) {
    const Segment3 point({1, 1, 1}, {1, 1, 1});
    const Ray3 still{{0, 0, 0}, {0, 0, 0}};
    const Triangle3 flat({0, 0, 0}, {1, 1, 1}, {2, 2, 2});
    Segment3Sphere3Intersection onSphere;
    // The point is sqrt(3) = 1.732 from the center, well off the surface of radius 1.
    FindSegmentSphere(point, {{0, 0, 0}, 1}, onSphere);
    EXPECT_EQ(onSphere.type, Empty);
    Ray3Triangle3Intersection onTriangle;
    // With a zero direction the ray has no heading towards the plane, so it is handled as parallel
    // and misses, although its origin is a corner of the triangle.
    EXPECT_FALSE(FindRayTriangle(still, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, onTriangle));  // Parallel to all.
    Segment3Plane3Intersection onPlane;
    // A segment of no length is parallel to the plane as well. It lies on y = 1, so it is reported
    // as contained, with type Segment and not Point.
    EXPECT_TRUE(FindSegmentPlane(point, {{0, 1, 0}, 1.0f}, onPlane));
    EXPECT_EQ(onPlane.type, Segment);
    Triangle3Triangle3Intersection triangles;
    FindTriangleTriangle(flat, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, triangles, true);
    // Two triangles in one plane can share a polygon of at most six corners. The rest of the
    // answer for collinear corners is left open.
    EXPECT_LE(triangles.quantity, 6);
    // Nothing is asserted about this result; the call only has to return.
    FindTriangleTriangle(flat, flat, triangles, true);
    // With no corners there is no edge to test against, and the line must miss although it does
    // cross the polygon's plane.
    const Polygon3 none(0, Plane3({0, 0, 1}, 0.0f));
    Line3Polygon3Intersection onPolygon;
    EXPECT_FALSE(FindLinePolygon(Line3({0, 0, 1}, {0, 0, -1}), none, onPolygon));
    Ray3Box3Intersection onBox;
    EXPECT_TRUE(FindRayBox(still, Box3(AxisAlignedBox3{{-1, -1, -1}, {1, 1, 1}}), onBox));
    EXPECT_EQ(onBox.type, Segment);  // It stays inside for ever.
}

}  // namespace
}  // namespace undercut::geometry
