#pragma once

#include <fmt/format.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/GameObject.h"
#include "geometry/intersection/Intersection.h"
#include "geometry/shapes/Capsule3.h"
#include "geometry/shapes/Circle3.h"
#include "geometry/shapes/Polygon.h"
#include "geometry/shapes/Rectangle3.h"
#include "geometry_tests/common/TestFields.h"

namespace undercut::geometry_tests {

using namespace geometry;

/// A scene object whose transform stands for a shape or a point of a test.
using Handle = Ref<GameObject>;

/// The base of the geometry test components, and the home of their shared helpers: logging, colours, the shapes
/// built from handles and the gizmos that draw them. A test rebuilds its shapes in every gizmo pass.
class GeometryTestBase : public Behaviour {
public:
    /// Builds the shapes from the handles, runs the routine under test and draws what it found.
    virtual void OnDrawGizmos() {}
    /// The settings that the viewer may edit; a test reads them again in its next pass.
    virtual void ListFields(TestFields& /*fields*/) {}
    /// Raised by a test whose list of settings changed, so that the viewer lists them again.
    Signal<> fieldsChanged;

    // Logging, through the geometry library's logger. The parts are joined in their plain text form.
    template <class... Parts>
    static void LogInfo(const Parts&... parts) {
        LogLine(0, Join(parts...));
    }
    static void LogWarning(const std::string& text) { LogLine(1, text); }
    static void LogError(const std::string& text) { LogLine(2, text); }

    // Colours: inputs grey, results blue, a first alternative red.
    static void SetColor(Color colour);
    static void SetColorGray();
    static void SetColorBlue();

    // Shapes from handles, in world space. Boxes take their extents from the scale itself, circles and spheres their
    // radius from its x; lines and rays point along right, planes face along up. Each 2D builder drops z.
    static AxisAlignedBox2 CreateAxisAlignedBox2(const Handle& a, const Handle& b);
    static AxisAlignedBox3 CreateAxisAlignedBox3(const Handle& a, const Handle& b);
    static Box2 CreateBox2(const Handle& handle);
    static Box3 CreateBox3(const Handle& handle);
    static Rectangle3 CreateRectangle3(const Handle& handle);
    static Circle2 CreateCircle2(const Handle& handle);
    static Circle3 CreateCircle3(const Handle& handle);
    static Sphere3 CreateSphere3(const Handle& handle);
    static Line2 CreateLine2(const Handle& handle);
    static Line3 CreateLine3(const Handle& handle);
    static Ray2 CreateRay2(const Handle& handle);
    static Ray3 CreateRay3(const Handle& handle);
    static Segment2 CreateSegment2(const Handle& a, const Handle& b);
    static Segment3 CreateSegment3(const Handle& a, const Handle& b);
    static Triangle2 CreateTriangle2(const Handle& a, const Handle& b, const Handle& c);
    static Triangle3 CreateTriangle3(const Handle& a, const Handle& b, const Handle& c);
    static Plane3 CreatePlane3(const Handle& handle);
    static Polygon2 CreatePolygon2(std::span<const Handle> handles);
    static Capsule3 CreateCapsule3(const Handle& a, const Handle& b, float radius);

    // Point sets.
    static Vector2 GetPosition2(const Handle& handle);
    static Vector3 GetPosition3(const Handle& handle) { return handle->transform.GetPosition(); }
    static std::vector<Vector2> GetPositions2(std::span<const Handle> handles);
    static std::vector<Vector3> GetPositions3(std::span<const Handle> handles);
    static std::vector<Vector3> GetChildPositions3(const Handle& parent);
    /// Between `minCount` and `maxCount` - 1 points in a ball of `radius`, stretched by the scales; the 2D forms drop
    /// z of the ball's points, so they crowd the centre.
    static std::vector<Vector2> CreateRandomPoints2(int minCount, int maxCount, float radius, float scaleX,
                                                    float scaleY);
    static std::vector<Vector3> CreateRandomPoints3(int minCount, int maxCount, float radius, float scaleX,
                                                    float scaleY, float scaleZ);
    /// The same as children of `owner`, replacing those that it had, which the viewer then shows and lets one move.
    static std::vector<Vector2> CreateRandomChildren2(Behaviour& owner, int minCount, int maxCount, float radius,
                                                      float scaleX, float scaleY);
    static std::vector<Vector3> CreateRandomChildren3(Behaviour& owner, int minCount, int maxCount, float radius,
                                                      float scaleX, float scaleY, float scaleZ);

    // Gizmos, in the current colour. 2D values lie in the plane z = 0.
    static constexpr float PointRadius = 0.11f;
    static constexpr float LineHalfLength = 100;  // How far lines and rays are drawn.
    static void DrawPoint2(Vector2 point);
    static void DrawPoint3(Vector3 point);
    static void DrawPoints2(std::span<const Vector2> points, float radius);
    static void DrawPoints3(std::span<const Vector3> points, float radius);
    static void DrawWireSpheres3(std::span<const Vector3> points, float radius);
    static void DrawLineBetween2(Vector2 a, Vector2 b);
    static void DrawLineBetween3(Vector3 a, Vector3 b);
    static void DrawPolyline2(std::span<const Vector2> points);
    /// Throws for no points.
    static void DrawPolylineWithPoints2(std::span<const Vector2> points);
    static void DrawAxisAlignedBox2(const AxisAlignedBox2& box);
    static void DrawAxisAlignedBox3(const AxisAlignedBox3& box);
    static void DrawBox2(const Box2& box);
    static void DrawBox3(const Box3& box);
    static void DrawRectangle3(const Rectangle3& rectangle);
    static void DrawCircle2(const Circle2& circle);
    static void DrawCircle2At(Vector2 centre, float radius);
    static void DrawCircle3(const Circle3& circle, int segmentCount);
    static void DrawSphere3(const Sphere3& sphere);
    static void DrawLine2(const Line2& line);
    static void DrawLine3(const Line3& line);
    static void DrawRay2(const Ray2& ray);
    static void DrawRay3(const Ray3& ray);
    static void DrawSegment2(const Segment2& segment);
    static void DrawSegment3(const Segment3& segment);
    static void DrawTriangle2(const Triangle2& triangle);
    static void DrawTriangle3(const Triangle3& triangle);
    static void DrawPolygon2(const Polygon2& polygon);
    static void DrawPolygon3(const Polygon3& polygon);
    /// A 10 x 10 square of the plane's directions, centred on the handle, which need not lie on the plane.
    static void DrawPlane3(const Plane3& plane, const Handle& centre);
    static void DrawPlane3(const Plane3& plane, Vector3 centre);
    static void DrawCapsule3(const Capsule3& capsule);
    static void DrawTetrahedron(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
    static void DrawFunctionGraph(const std::function<float(float)>& function, int stepCount, float from, float to);

    /// The name of an intersection's kind, as the tests log it.
    static std::string_view KindName(IntersectionType type);
    /// The name of a triangle's or polygon's winding, as the tests log it.
    static std::string_view OrientationName(Orientation orientation);

private:
    template <class... Parts>
    static std::string Join(const Parts&... parts) {
        std::string text;
        (fmt::format_to(std::back_inserter(text), "{}", parts), ...);
        return text;
    }
    /// 0 information, 1 warning, 2 error.
    static void LogLine(int level, const std::string& text);
};

}  // namespace undercut::geometry_tests
