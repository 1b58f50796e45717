/*
 * Draws a few shapes and logs what they report about themselves, such as area, angles or the side
 * on which a point lies. The tests read their handles afresh in OnDrawGizmos and store no results,
 * so a dragged handle shows its effect at the next pass. The registration at the end runs while
 * the program loads and fills the handle lists, whose order the tests depend on. Two of the tests
 * take their shapes from PairTest through BuildFirst and BuildSecond.
 */
#include "geometry_tests/scenes/PairTest.h"

// What shapes say about themselves: polygon area and winding, projection, triangle angles and sides.
namespace undercut::geometry_tests {
namespace {

/// A polygon's area, perimeter, convexity, winding and folded corners.
class Polygon2PropertiesTest : public GeometryTestBase {
public:
    void OnDrawGizmos() override {
        std::vector<Vector2> corners;
        for (const Handle& handle : vertexTransforms) {
            // Empty handles are passed over, so the polygon can have fewer corners than the list
            // has entries.
            if (handle) corners.push_back(GetPosition2(handle));
        }
        const Polygon2 polygon(corners);
        SetColorGray();
        DrawPolygon2(polygon);
        Orientation orientation = Orientation::None;
        // The call also fills in orientation, so it has to come before the log line that names the
        // winding.
        const bool convex = polygon.GetConvexity(orientation, 1e-5f);
        const bool folded = polygon.HasZeroCorners(1e-5f);
        // Fewer than two vertices enclose nothing.
        const float area = polygon.VertexCount() < 2 ? 0 : polygon.CalcArea();
        LogInfo("Area ", area, ", perimeter ", polygon.CalcPerimeter(), ", convex ", convex, ", ",
                OrientationName(orientation), ", folded ", folded);
    }

    std::vector<Handle> vertexTransforms;
};

/// A polygon whose vertices are kept on a plane.
class Polygon3ProjectionTest : public GeometryTestBase {
public:
    void OnDrawGizmos() override {
        // Build reads six entries through the raw pointer and does not see the vector's size, so
        // the list must hold the plane and five vertices by the time of drawing.
        const Polygon3 polygon = ShapeInput<Polygon3>::Build(handles.data());
        SetColorGray();
        // Starts at 1 to leave out the plane. These grey points are the handles where they stand,
        // and the blue polygon has the same vertices moved onto the plane, so the gap between them
        // is the projection.
        for (size_t i = 1; i < handles.size(); ++i) DrawPoint3(GetPosition3(handles[i]));
        DrawPlane3(polygon.GetPlane(), handles[0]);
        SetColorBlue();
        DrawPolygon3(polygon);
        LogInfo("Perimeter on the plane: ", polygon.CalcPerimeter());
    }

    std::vector<Handle> handles;  // The plane, then the vertices.
};

/// A rectangle from three corners in a row; the fourth handle shows where the last corner should be.
class Rectangle3FromCornersTest : public GeometryTestBase {
public:
    void OnDrawGizmos() override {
        // Three corners settle the rectangle, so the fourth handle is not read here and can be
        // compared with the drawn corner by eye.
        const Rectangle3 rectangle = Rectangle3::CreateFromCornerPoints(
            GetPosition3(corners[0]), GetPosition3(corners[1]), GetPosition3(corners[2]));
        SetColorGray();
        DrawRectangle3(rectangle);
        SetColorBlue();
        DrawPoint3(rectangle.center);
        LogInfo(rectangle.ToString());
    }

    std::vector<Handle> corners;
};

/// A triangle's winding and angles, and a point given by barycentric weights and read back.
class Triangle2PropertiesTest : public PairTest<Triangle2, NoInput> {
public:
    void ListFields(TestFields& fields) override { fields.Add("weight0", weight0).Add("weight1", weight1); }
    void OnDrawGizmos() override {
        const Triangle2 triangle = BuildFirst();
        SetColorGray();
        DrawTriangle2(triangle);
        // The two weights leave 1 - 0.2 - 0.3 = 0.5 for the remaining vertex. The weights are not
        // clamped here, so q may be put outside the triangle. coords is worked out from q alone,
        // which makes the logged weights a check of the round trip.
        const Vector2 q = triangle.EvalBarycentric(weight0, weight1);
        const Vector3 coords = triangle.CalcBarycentricCoords(q);
        SetColorBlue();
        Gizmos::DrawSphere({q.x, q.y, 0}, 0.25f);
        LogInfo(OrientationName(triangle.GetOrientation(1e-5f)), ", angles ",
                VectorMath::ToString(triangle.CalcAnglesDeg()), ", weights ", VectorMath::ToString(coords));
    }

    float weight0 = 0.2f, weight1 = 0.3f;
};

/// Where a point lies against a triangle of either winding: blue inside, red outside, dark grey on an edge.
class Triangle2PointTest : public PairTest<Vector2, Triangle2> {
public:
    // Follows the sign of the classify calls: negative inside, zero on an edge, positive outside.
    static void SetColorBySign(int sign) {
        SetColor(sign < 0 ? Color::Blue : sign > 0 ? Color::Red : Color{0.4f, 0.4f, 0.4f, 1});
    }
    void OnDrawGizmos() override {
        const Vector2 q = BuildFirst();
        const Triangle2 triangle = BuildSecond();
        const Orientation orientation = triangle.GetOrientation(1e-5f);
        // Both classifications run and are logged whatever the winding, so that their answers can
        // be compared, but just the one that fits the winding chooses the colour.
        const int ccw = triangle.ClassifyPointCCW(q, 1e-5f), cw = triangle.ClassifyPointCW(q, 1e-5f);
        SetColorGray();
        DrawTriangle2(triangle);
        // A triangle without a winding has no inside, so the point then keeps the grey set for the
        // triangle.
        if (orientation != Orientation::None) {
            const int side = orientation == Orientation::CounterClockwise ? ccw : cw;
            SetColorBySign(side);
        }
        DrawPoint2(q);
        LogInfo(OrientationName(orientation), ", counter-clockwise ", ccw, ", clockwise ", cw);
    }
};

Placements Pentagon() {
    return ShapeInput<Polygon2>::Place(0);
}

[[maybe_unused]] const bool shapePropertyScenesRegistered = [] {
    SceneRegistry::Add({"Polygon2PropertiesTest",
                        [](GameObject& root) -> GeometryTestBase& {
                            auto& test = SceneRegistry::AddTest<Polygon2PropertiesTest>(root, "Polygon2PropertiesTest");
                            int i = 0;
                            // The handles are pushed in the order of the pentagon's vertices,
                            // which keeps the starting polygon counter-clockwise. They are named
                            // vertexTransform0 to vertexTransform4.
                            for (const HandlePlacement& p : Pentagon()) {
                                test.vertexTransforms.push_back(
                                    SceneRegistry::MakeHandle(root, fmt::format("vertexTransform{}", i++), p));
                            }
                            return test;
                        },
                        true, true});
    SceneRegistry::Add({"Polygon3ProjectionTest", [](GameObject& root) -> GeometryTestBase& {
                            auto& test = SceneRegistry::AddTest<Polygon3ProjectionTest>(root, "Polygon3ProjectionTest");
                            int i = 0;
                            for (HandlePlacement p : ShapeInput<Polygon3>::Place(0)) {
                                // Gives heights of 0, 1, -1, 0 and 1 for i from 1 to 5, so that
                                // the projection is plain to see. Entry 0 is the plane and keeps
                                // its place.
                                if (i > 0) p.position.y = static_cast<float>(i % 3) - 1;  // Off the plane.
                                // The numbering of the names starts again after the plane, so
                                // vertexTransform0 is handles[1].
                                test.handles.push_back(SceneRegistry::MakeHandle(
                                    root, i ? fmt::format("vertexTransform{}", i - 1) : "planeTransform", p));
                                ++i;
                            }
                            return test;
                        }});
    SceneRegistry::Add({"Rectangle3FromCornersTest", [](GameObject& root) -> GeometryTestBase& {
                            auto& test =
                                SceneRegistry::AddTest<Rectangle3FromCornersTest>(root, "Rectangle3FromCornersTest");
                            // The fourth place is A + C - B = (-2, 0, 1.5), so the last handle
                            // starts exactly on the corner that the rectangle works out. The
                            // centre starts at (0, 0.25, 0.25), halfway between A and C.
                            const Vector3 places[] = {{-2, 0, -1}, {2, 0.5f, -1}, {2, 0.5f, 1.5f}, {-2, 0, 1.5f}};
                            for (int i = 0; i < 4; ++i)
                                test.corners.push_back(
                                    SceneRegistry::MakeHandle(root, fmt::format("corner{}", "ABCD"[i]), {places[i]}));
                            return test;
                        }});
    // One name for each handle in the order Triangle2 reads them; NoInput adds none.
    SceneRegistry::Add(PairTest<Triangle2, NoInput>::MakeScene<Triangle2PropertiesTest>("Triangle2PropertiesTest",
                                                                                        "vertexA,vertexB,vertexC"));
    // The point's name comes first, because Vector2 is the first input and takes one handle, and
    // the triangle's three follow.
    SceneRegistry::Add(PairTest<Vector2, Triangle2>::MakeScene<Triangle2PointTest>("Triangle2PointTest",
                                                                                   "point,vertexA,vertexB,vertexC"));
    return true;
}();

}  // namespace
}  // namespace undercut::geometry_tests
