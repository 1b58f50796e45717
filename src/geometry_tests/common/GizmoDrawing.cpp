/*
 * Turns the shapes of the geometry library into immediate gizmo calls, mostly lines and spheres.
 * Plane shapes are lifted to z = 0 first, so the 2D and 3D methods end in the same calls. Boxes
 * and rectangles go through one edge-table helper and polygons through one outline helper, while
 * circles and function graphs are cut into chords. The methods keep nothing between calls; the one
 * piece of shared state written here is the gizmo matrix, which the plane drawing sets and then
 * puts back to identity.
 */
#include "geometry/shapes/Ball.h"
#include "geometry/shapes/Box.h"
#include "geometry_tests/common/GeometryTestBase.h"

namespace undercut::geometry_tests {
namespace {

Vector3 Lift(Vector2 v) {
    return {v.x, v.y, 0};
}

/// Joins corners a-b for each pair of indexes.
template <class Corners, size_t N>
void DrawEdges(const Corners& corners, const std::array<std::pair<int, int>, N>& edges) {
    // The indexes are not checked against the corners, so a table may only be paired with a shape
    // that has enough of them: four for the square, eight for the cube.
    for (const auto& [a, b] : edges) {
        // The choice is made at compile time from the element type, since `Lift` takes only a
        // `Vector2` and the other branch would not compile for such corners.
        if constexpr (std::is_same_v<std::decay_t<decltype(corners[0])>, Vector2>) {
            Gizmos::DrawLine(Lift(corners[a]), Lift(corners[b]));
        } else {
            Gizmos::DrawLine(corners[a], corners[b]);
        }
    }
}

// Expects the corners in order around the outline. With corners listed row by row instead, 1-2 and
// 3-0 would come out as diagonals.
constexpr std::array<std::pair<int, int>, 4> kSquareEdges{{{0, 1}, {1, 2}, {2, 3}, {3, 0}}};
// The first four pairs go round one face (0 to 3), the next four round the opposite face (4 to 7),
// and the last four join corner i to corner i + 4. `CalcVertices` of both 3D boxes has to keep to
// that order.
constexpr std::array<std::pair<int, int>, 12> kCubeEdges{
    {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

template <class Polygon>
void DrawOutline(const Polygon& polygon) {
    const int count = polygon.VertexCount();
    // Starting `previous` at the last vertex draws the closing edge first: four vertices give 0-3,
    // 1-0, 2-1, 3-2. With no vertices the loop body never runs, so index -1 is not read.
    for (int i = 0, previous = count - 1; i < count; previous = i++) {
        if constexpr (std::is_same_v<Polygon, Polygon2>) {
            Gizmos::DrawLine(Lift(polygon.GetVertex(i)), Lift(polygon.GetVertex(previous)));
        } else {
            Gizmos::DrawLine(polygon.GetVertex(i), polygon.GetVertex(previous));
        }
    }
}

}  // namespace

void GeometryTestBase::DrawPoint2(Vector2 point) {
    Gizmos::DrawSphere(Lift(point), PointRadius);
}
void GeometryTestBase::DrawPoint3(Vector3 point) {
    Gizmos::DrawSphere(point, PointRadius);
}
// Takes the radius from the caller, unlike `DrawPoint2`, which uses the shared `PointRadius`.
void GeometryTestBase::DrawPoints2(std::span<const Vector2> points, float radius) {
    for (Vector2 point : points) Gizmos::DrawSphere(Lift(point), radius);
}
void GeometryTestBase::DrawPoints3(std::span<const Vector3> points, float radius) {
    for (Vector3 point : points) Gizmos::DrawSphere(point, radius);
}
void GeometryTestBase::DrawWireSpheres3(std::span<const Vector3> points, float radius) {
    for (Vector3 point : points) Gizmos::DrawWireSphere(point, radius);
}
void GeometryTestBase::DrawLineBetween2(Vector2 a, Vector2 b) {
    Gizmos::DrawLine(Lift(a), Lift(b));
}
void GeometryTestBase::DrawLineBetween3(Vector3 a, Vector3 b) {
    Gizmos::DrawLine(a, b);
}
void GeometryTestBase::DrawPolyline2(std::span<const Vector2> points) {
    // Counting from 1 keeps `i - 1` from wrapping round, and lets an empty list or a single point
    // draw nothing. The line is left open: the last point is not joined to the first.
    for (size_t i = 1; i < points.size(); ++i) DrawLineBetween2(points[i - 1], points[i]);
}
void GeometryTestBase::DrawPolylineWithPoints2(std::span<const Vector2> points) {
    // `points.back()` below is undefined for an empty span, so this case has to leave first.
    // `DrawPolyline2` has no such call and accepts an empty list.
    if (points.empty()) throw std::out_of_range("A polyline needs a point");
    for (size_t i = 1; i < points.size(); ++i) {
        DrawPoint2(points[i - 1]);
        DrawLineBetween2(points[i - 1], points[i]);
    }
    // The loop marks only the start of each piece, so the end point is added here. Three points
    // give three spheres and two lines, and a single point gives its sphere alone.
    DrawPoint2(points.back());
}
void GeometryTestBase::DrawAxisAlignedBox2(const AxisAlignedBox2& box) {
    DrawEdges(box.CalcVertices(), kSquareEdges);
}
void GeometryTestBase::DrawAxisAlignedBox3(const AxisAlignedBox3& box) {
    DrawEdges(box.CalcVertices(), kCubeEdges);
}
void GeometryTestBase::DrawBox2(const Box2& box) {
    DrawEdges(box.CalcVertices(), kSquareEdges);
}
void GeometryTestBase::DrawBox3(const Box3& box) {
    DrawEdges(box.CalcVertices(), kCubeEdges);
}
void GeometryTestBase::DrawRectangle3(const Rectangle3& rectangle) {
    // The corners are 3D although the outline has four edges, so `DrawEdges` takes its branch
    // without the lift.
    DrawEdges(rectangle.CalcVertices(), kSquareEdges);
}

void GeometryTestBase::DrawCircle2(const Circle2& circle) {
    constexpr float step = 0.15707964f;  // 2 pi / 40.
    Vector2 previous = circle.Eval(0);
    // Runs up to 40 inclusive, so that the last chord ends at the full turn, 40 * 0.15707964, and
    // closes the circle.
    for (int i = 1; i <= 40; ++i) {
        const Vector2 next = circle.Eval(static_cast<float>(i) * step);
        DrawLineBetween2(previous, next);
        previous = next;
    }
}
void GeometryTestBase::DrawCircle2At(Vector2 centre, float radius) {
    DrawCircle2(Circle2{centre, radius});
}
void GeometryTestBase::DrawCircle3(const Circle3& circle, int segmentCount) {
    // Leaves before the division below, which a count of zero would turn into an infinite step.
    if (segmentCount <= 0) return;
    // Four segments give steps of about 1.5708, a quarter turn, and so draw a square. Fewer than
    // three enclose no area.
    const float step = 6.2831855f / static_cast<float>(segmentCount);
    Vector3 previous = circle.Eval(0);
    for (int i = 1; i <= segmentCount; ++i) {
        const Vector3 next = circle.Eval(step * static_cast<float>(i));
        Gizmos::DrawLine(previous, next);
        previous = next;
    }
}
void GeometryTestBase::DrawSphere3(const Sphere3& sphere) {
    Gizmos::DrawWireSphere(sphere.center, sphere.radius);
}
void GeometryTestBase::DrawLine2(const Line2& line) {
    // An endless line is shown as a piece centred on its origin. The direction is not normalised
    // here, so a longer direction vector gives a longer piece.
    DrawLineBetween2(line.origin - line.direction * LineHalfLength, line.origin + line.direction * LineHalfLength);
}
void GeometryTestBase::DrawLine3(const Line3& line) {
    Gizmos::DrawLine(line.origin - line.direction * LineHalfLength, line.origin + line.direction * LineHalfLength);
}
void GeometryTestBase::DrawRay2(const Ray2& ray) {
    // A ray runs one way only, so it starts at the origin and gets half the length of a drawn
    // line.
    DrawLineBetween2(ray.origin, ray.origin + ray.direction * LineHalfLength);
}
void GeometryTestBase::DrawRay3(const Ray3& ray) {
    Gizmos::DrawLine(ray.origin, ray.origin + ray.direction * LineHalfLength);
}
void GeometryTestBase::DrawSegment2(const Segment2& segment) {
    DrawLineBetween2(segment.p0, segment.p1);
}
void GeometryTestBase::DrawSegment3(const Segment3& segment) {
    Gizmos::DrawLine(segment.p0, segment.p1);
}
void GeometryTestBase::DrawTriangle2(const Triangle2& triangle) {
    DrawLineBetween2(triangle.v0, triangle.v1);
    DrawLineBetween2(triangle.v1, triangle.v2);
    DrawLineBetween2(triangle.v2, triangle.v0);
}
void GeometryTestBase::DrawTriangle3(const Triangle3& triangle) {
    Gizmos::DrawLine(triangle.v0, triangle.v1);
    Gizmos::DrawLine(triangle.v1, triangle.v2);
    Gizmos::DrawLine(triangle.v2, triangle.v0);
}
void GeometryTestBase::DrawPolygon2(const Polygon2& polygon) {
    DrawOutline(polygon);
}
void GeometryTestBase::DrawPolygon3(const Polygon3& polygon) {
    DrawOutline(polygon);
}

void GeometryTestBase::DrawPlane3(const Plane3& plane, const Handle& centre) {
    // Only the handle's position counts; the tilt comes from the plane. The handle is
    // dereferenced, so it must be set.
    DrawPlane3(plane, centre->transform.GetPosition());
}

void GeometryTestBase::DrawPlane3(const Plane3& plane, Vector3 position) {
    Vector3 u, v, n;
    plane.GetBasis(u, v, n);
    Matrix4x4 placement;
    // The normal goes into the second column, which makes it the local y axis. The cube below has
    // no height along y, so it becomes a flat 10 by 10 patch spanned by u and v. `position`
    // becomes its centre as it is, without being projected onto the plane.
    placement.columns = {Vector4(u, 0), Vector4(n, 0), Vector4(v, 0), Vector4(position, 1)};
    Gizmos::matrix = placement;
    Gizmos::DrawCube({0, 0, 0}, {10, 0, 10});
    // The matrix is shared by later gizmo calls, which would otherwise be drawn in the plane's
    // space. It returns to identity, not to whatever was set before the call.
    Gizmos::matrix = Matrix4x4::Identity();
}

void GeometryTestBase::DrawCapsule3(const Capsule3& capsule) {
    const Segment3& segment = capsule.segment;
    const Vector3 d = segment.direction;
    // Picks a helper axis that cannot be parallel to the direction, as their cross product would
    // then be zero. A direction of (1, 0, 0) takes the z axis and gives a = (0, -1, 0) and b = (0,
    // 0, 1).
    const bool xDominant = std::abs(d.x) >= std::abs(d.y) && std::abs(d.x) >= std::abs(d.z);
    const Vector3 helper = xDominant ? Vector3{0, 0, 1} : Vector3{1, 0, 0};
    // Of unit length, so that the sides lie on the surface however the capsule leans towards the helper axis.
    const Vector3 a = Cross(d, helper).Normalized(), b = Cross(a, d);
    const float r = capsule.radius;
    // Four side lines, a quarter turn apart around the axis. `b` has the length of `d`, so its two
    // lines lie at the radius only while the segment's direction is of unit length.
    for (const Vector3 offset : {a * r, a * -r, b * r, b * -r}) {
        Gizmos::DrawLine(segment.p0 + offset, segment.p1 + offset);
    }
    Gizmos::DrawWireSphere(segment.p0, r);
    Gizmos::DrawWireSphere(segment.p1, r);
}

void GeometryTestBase::DrawTetrahedron(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // Each pair of the four corners is joined once, which makes six edges, and the order of the
    // corners does not matter.
    Gizmos::DrawLine(a, b);
    Gizmos::DrawLine(a, c);
    Gizmos::DrawLine(a, d);
    Gizmos::DrawLine(b, c);
    Gizmos::DrawLine(b, d);
    Gizmos::DrawLine(c, d);
}

void GeometryTestBase::DrawFunctionGraph(const std::function<float(float)>& function, int stepCount, float from,
                                         float to) {
    if (stepCount <= 0) return;
    Vector3 previous{from, function(from), 0};
    for (int i = 1; i <= stepCount; ++i) {
        // Worked out from `i` each time rather than summed up, so rounding does not build up along
        // the graph. From 0 to 2 in 4 steps it visits 0.5, 1, 1.5 and 2, so the function is called
        // stepCount + 1 times in all.
        const float x = (to - from) / static_cast<float>(stepCount) * static_cast<float>(i) + from;
        const Vector3 next{x, function(x), 0};
        Gizmos::DrawLine(previous, next);
        previous = next;
    }
}

}  // namespace undercut::geometry_tests
