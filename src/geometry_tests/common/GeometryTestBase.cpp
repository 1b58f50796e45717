/*
 * Turns scene objects into the shapes and point sets that geometry tests work on, and supplies
 * their logging, colours and result names. Data runs from a handle's transform through a Create or
 * GetPosition helper into a plain value, so a shape does not follow its handle and has to be built
 * again after a move. The 2D helpers pass through Flat, which drops z. The random helpers either
 * return bare points or also place children in the scene, where they stay for later passes. The
 * drawing colour is shared state that holds until it is set again.
 */
#include "geometry_tests/common/GeometryTestBase.h"

#include "base/Random.h"
#include "geometry/math/GeometryLogger.h"

namespace undercut::geometry_tests {
namespace {

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

/// A point drawn evenly from the ball of radius 1.
Vector3 InsideUnitSphere() {
    // Draws from the enclosing cube and throws away what falls outside the ball. Pulling those
    // points in instead would crowd the surface. The ball fills about 52% of the cube, so about
    // two draws are needed on average.
    for (;;) {
        const Vector3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1) return point;
    }
}

Vector2 InsideUnitCircle() {
    // The same rejection in a square, of which the disc fills about 79%.
    for (;;) {
        const Vector2 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1) return point;
    }
}

/// Destroys the owner's children at once, so that new ones can take their names.
void RemoveChildren(GameObject& owner) {
    for (GameObject* child : owner.GetChildren()) {
        child->SetParent(nullptr);
        child->Destroy();
    }
}

}  // namespace

void GeometryTestBase::LogLine(int level, const std::string& text) {
    switch (level) {
        case 0: GeometryLogger::Info(text); break;
        case 1: GeometryLogger::Warning(text); break;
        // Level 2 and any unknown level end up here, so a wrong level is logged as an error rather
        // than lost.
        default: GeometryLogger::Error(text); break;
    }
}

void GeometryTestBase::SetColor(Color colour) {
    Gizmos::color = colour;
}
void GeometryTestBase::SetColorGray() {
    Gizmos::color = Color::Grey;
}
void GeometryTestBase::SetColorBlue() {
    Gizmos::color = Color::Blue;
}

// Only the positions of the two handles count here; their rotation and scale play no part.
AxisAlignedBox2 GeometryTestBase::CreateAxisAlignedBox2(const Handle& a, const Handle& b) {
    return AxisAlignedBox2::CreateFromTwoPoints(GetPosition2(a), GetPosition2(b));
}
AxisAlignedBox3 GeometryTestBase::CreateAxisAlignedBox3(const Handle& a, const Handle& b) {
    return AxisAlignedBox3::CreateFromTwoPoints(GetPosition3(a), GetPosition3(b));
}
Box2 GeometryTestBase::CreateBox2(const Handle& handle) {
    const Transform& t = handle->transform;
    // Right and up stay perpendicular unit axes only while the handle is turned within the plane z
    // = 0. A handle tilted out of that plane gets shortened axes when z is dropped.
    return {Flat(t.GetPosition()), Flat(t.Right()), Flat(t.Up()), Flat(t.localScale)};
}
Box3 GeometryTestBase::CreateBox3(const Handle& handle) {
    const Transform& t = handle->transform;
    return {t.GetPosition(), t.Right(), t.Up(), t.Forward(), t.localScale};
}
Rectangle3 GeometryTestBase::CreateRectangle3(const Handle& handle) {
    const Transform& t = handle->transform;
    // Flat keeps x and y of the scale, so y sets the reach along forward and the scale's z is not
    // used. With right (1, 0, 0) and forward (0, 0, 1), the rectangle's normal comes out as (0,
    // -1, 0).
    return {t.GetPosition(), t.Right(), t.Forward(), Flat(t.localScale)};
}
Circle2 GeometryTestBase::CreateCircle2(const Handle& handle) {
    return {GetPosition2(handle), handle->transform.localScale.x};
}
Circle3 GeometryTestBase::CreateCircle3(const Handle& handle) {
    const Transform& t = handle->transform;
    // Right and forward span the circle's plane, so the circle lies across the handle's up
    // direction.
    return {t.GetPosition(), t.Right(), t.Forward(), t.localScale.x};
}
Sphere3 GeometryTestBase::CreateSphere3(const Handle& handle) {
    return {GetPosition3(handle), handle->transform.localScale.x};
}
Line2 GeometryTestBase::CreateLine2(const Handle& handle) {
    // Right must not point along z, because dropping z would then leave no direction. The same
    // holds for CreateRay2.
    return {GetPosition2(handle), Flat(handle->transform.Right())};
}
Line3 GeometryTestBase::CreateLine3(const Handle& handle) {
    return {GetPosition3(handle), handle->transform.Right()};
}
Ray2 GeometryTestBase::CreateRay2(const Handle& handle) {
    return {GetPosition2(handle), Flat(handle->transform.Right())};
}
Ray3 GeometryTestBase::CreateRay3(const Handle& handle) {
    return {GetPosition3(handle), handle->transform.Right()};
}
Segment2 GeometryTestBase::CreateSegment2(const Handle& a, const Handle& b) {
    return {GetPosition2(a), GetPosition2(b)};
}
Segment3 GeometryTestBase::CreateSegment3(const Handle& a, const Handle& b) {
    return {GetPosition3(a), GetPosition3(b)};
}
Triangle2 GeometryTestBase::CreateTriangle2(const Handle& a, const Handle& b, const Handle& c) {
    return {GetPosition2(a), GetPosition2(b), GetPosition2(c)};
}
Triangle3 GeometryTestBase::CreateTriangle3(const Handle& a, const Handle& b, const Handle& c) {
    return {GetPosition3(a), GetPosition3(b), GetPosition3(c)};
}
Plane3 GeometryTestBase::CreatePlane3(const Handle& handle) {
    return {handle->transform.Up(), GetPosition3(handle)};
}
Polygon2 GeometryTestBase::CreatePolygon2(std::span<const Handle> handles) {
    Polygon2 polygon(static_cast<int>(handles.size()));
    // The order of the handles becomes the order of the vertices and so decides the winding.
    for (int i = 0; i < polygon.VertexCount(); ++i) polygon.SetVertex(i, GetPosition2(handles[i]));
    // SetVertex changes only the vertices. Without this call the edges would keep length 0, and
    // the perimeter and the convexity test would work on unfilled edges.
    polygon.UpdateEdges();
    return polygon;
}
// The radius comes from the caller, unlike circles and spheres, which read it from the handle's
// scale.
Capsule3 GeometryTestBase::CreateCapsule3(const Handle& a, const Handle& b, float radius) {
    return {CreateSegment3(a, b), radius};
}

Vector2 GeometryTestBase::GetPosition2(const Handle& handle) {
    return Flat(GetPosition3(handle));
}

std::vector<Vector2> GeometryTestBase::GetPositions2(std::span<const Handle> handles) {
    std::vector<Vector2> positions;
    for (const Handle& handle : handles) positions.push_back(GetPosition2(handle));
    return positions;
}

std::vector<Vector3> GeometryTestBase::GetPositions3(std::span<const Handle> handles) {
    std::vector<Vector3> positions;
    for (const Handle& handle : handles) positions.push_back(GetPosition3(handle));
    return positions;
}

// Reads the children as they stand now, so points made by CreateRandomChildren3 and moved since
// then come back at their new places.
std::vector<Vector3> GeometryTestBase::GetChildPositions3(const Handle& parent) {
    std::vector<Vector3> positions;
    for (GameObject* child : parent->GetChildren()) positions.push_back(child->transform.GetPosition());
    return positions;
}

std::vector<Vector2> GeometryTestBase::CreateRandomPoints2(int minCount, int maxCount, float radius, float scaleX,
                                                           float scaleY) {
    // The upper bound is exclusive: 5 and 10 give 5 to 9 points. A negative count is raised to 0,
    // since the cast to size_t would turn it into a huge size.
    std::vector<Vector2> points(static_cast<size_t>(std::max(0, Random::Range(minCount, maxCount))));
    for (Vector2& point : points) {
        const Vector3 q = InsideUnitSphere() * radius;
        // The scales act on top of the radius: radius 5 and scaleX 2 let x run from -10 to 10.
        point = {q.x * scaleX, q.y * scaleY};
    }
    return points;
}

std::vector<Vector3> GeometryTestBase::CreateRandomPoints3(int minCount, int maxCount, float radius, float scaleX,
                                                           float scaleY, float scaleZ) {
    std::vector<Vector3> points(static_cast<size_t>(std::max(0, Random::Range(minCount, maxCount))));
    for (Vector3& point : points) {
        const Vector3 q = InsideUnitSphere() * radius;
        point = {q.x * scaleX, q.y * scaleY, q.z * scaleZ};
    }
    return points;
}

std::vector<Vector2> GeometryTestBase::CreateRandomChildren2(Behaviour& owner, int minCount, int maxCount, float radius,
                                                             float scaleX, float scaleY) {
    // Must come before the new children are created, or it would remove those as well.
    RemoveChildren(owner.GetGameObject());
    std::vector<Vector2> points(static_cast<size_t>(std::max(0, Random::Range(minCount, maxCount))));
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject& child = GameObject::Create(fmt::format("Point{}", i), &owner.GetGameObject());
        // Drawn from the disc itself, unlike in CreateRandomPoints2, so these points spread evenly
        // instead of crowding the centre.
        const Vector2 d = InsideUnitCircle() * radius;
        points[i] = {d.x * scaleX, d.y * scaleY};
        // The position is set in world space, so the points lie around the world's origin wherever
        // the owner stands, and the returned values match the children.
        child.transform.SetPosition({points[i].x, points[i].y, 0});
    }
    return points;
}

std::vector<Vector3> GeometryTestBase::CreateRandomChildren3(Behaviour& owner, int minCount, int maxCount, float radius,
                                                             float scaleX, float scaleY, float scaleZ) {
    // As in the 2D form, the old children go before the new ones take the names Point0, Point1 and
    // so on.
    RemoveChildren(owner.GetGameObject());
    std::vector<Vector3> points(static_cast<size_t>(std::max(0, Random::Range(minCount, maxCount))));
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject& child = GameObject::Create(fmt::format("Point{}", i), &owner.GetGameObject());
        const Vector3 d = InsideUnitSphere() * radius;
        points[i] = {d.x * scaleX, d.y * scaleY, d.z * scaleZ};
        child.transform.SetPosition(points[i]);  // Where the point is, so that the child shows it.
    }
    return points;
}

std::string_view GeometryTestBase::KindName(IntersectionType type) {
    switch (type) {
        case IntersectionType::Empty: return "Empty";
        case IntersectionType::Point: return "Point";
        case IntersectionType::Segment: return "Segment";
        case IntersectionType::Ray: return "Ray";
        case IntersectionType::Line: return "Line";
        case IntersectionType::Polygon: return "Polygon";
        case IntersectionType::Plane: return "Plane";
        case IntersectionType::Other: return "Other";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new kind is added without a name.
    return "Unknown";
}

std::string_view GeometryTestBase::OrientationName(Orientation orientation) {
    switch (orientation) {
        case Orientation::Clockwise: return "Clockwise";
        case Orientation::CounterClockwise: return "CounterClockwise";
        // A flat triangle has this orientation, but so does a polygon whose corners turn both
        // ways, since GetConvexity reports None for it too.
        case Orientation::None: return "Degenerate";
    }
    return "Unknown";
}

}  // namespace undercut::geometry_tests
