#include "geometry/points/ConcaveHull2.h"
#include "geometry/points/ConvexHull.h"
#include "geometry/points/PointFit.h"
#include "geometry_tests/scenes/PointSetTests.h"

// Fits, bounds, hulls, containment, merging, corner circles and side queries.
namespace undercut::geometry_tests {
namespace {

/// The convex hull of the points: a polygon in the plane, triangles in space.
template <class V>
class ConvexHullTest : public RandomPointsTest<V> {
public:
    void OnRegenerated() override {
        if constexpr (std::is_same_v<V, Vector2>) {
            found = ConvexHull::Create2(this->points, 1e-5f, dimension, hull);
        } else {
            found = ConvexHull::Create3(this->points, 1e-5f, dimension, hull);
        }
        B::LogInfo("Found: ", found, ", dimension ", dimension, ", indices ", hull.size());
    }
    void OnDrawGizmos() override {
        this->DrawPointSet();
        B::SetColor(Color::Red);
        const auto at = [&](int i) { return ToWorld(this->points.at(static_cast<size_t>(i))); };
        for (int index : hull) B::DrawPoint3(at(index));
        B::SetColorBlue();
        if (dimension == 2) {
            for (size_t i = 0; i < hull.size(); ++i) B::DrawLineBetween3(at(hull[i]), at(hull[(i + 1) % hull.size()]));
        } else if (dimension == 3) {
            for (size_t i = 0; i + 2 < hull.size(); i += 3) {
                B::DrawTriangle3({at(hull[i]), at(hull[i + 1]), at(hull[i + 2])});
            }
        }
    }

    bool found = false;
    int dimension = -1;
    std::vector<int> hull;
};

/// Digs the convex hull in towards inner points, by a threshold that the viewer edits.
class ConcaveHull2Test : public RandomPointsTest<Vector2> {
public:
    void ListFields(TestFields& fields) override {
        RandomPointsTest::ListFields(fields);
        fields.Add("threshold", threshold);
    }
    void OnRegenerated() override {
        found = ConcaveHull2::Create(points, threshold, 1e-5f, concaveHull, convexHull);
        // A failed build leaves both lists empty, so the counts are 0.
        LogInfo("Found: ", found, ", concave ", concaveHull.size(), ", convex ", convexHull.size());
    }
    void OnDrawGizmos() override {
        if (threshold != lastThreshold) OnRegenerated();
        lastThreshold = threshold;
        DrawPointSet();
        const auto outline = [&](const std::vector<int>& hull) {
            for (size_t i = 0; i < hull.size(); ++i) {
                DrawLineBetween2(points.at(static_cast<size_t>(hull[i])),
                                 points.at(static_cast<size_t>(hull[(i + 1) % hull.size()])));
            }
        };
        SetColorGray();
        outline(convexHull);
        SetColorBlue();
        outline(concaveHull);
    }

    float threshold = 1.5f;
    bool found = false;
    std::vector<int> concaveHull, convexHull;

private:
    float lastThreshold = 1.5f;
};

/// The circumscribed (blue) and inscribed (red) circle of a triangle, in the plane or in space.
template <class Triangle, class Circle>
class CircleTriangleTest : public PairTest<Triangle, Vector3> {
public:
    void OnDrawGizmos() override {
        const Triangle t = this->BuildFirst();
        this->DrawInputs(t, {});
        Circle outer{}, inner{};
        const bool hasOuter = Circle::CreateCircumscribed(t.v0, t.v1, t.v2, outer);
        const bool hasInner = Circle::CreateInscribed(t.v0, t.v1, t.v2, inner);
        B::SetColorBlue();
        if (hasOuter) ShapeInput<Circle>::Draw(outer, nullptr);
        B::SetColor(Color::Red);
        if (hasInner) ShapeInput<Circle>::Draw(inner, nullptr);
        B::LogInfo("Circumscribed: ", hasOuter, ", inscribed: ", hasInner);
    }
};

/// The spheres through the corners of a tetrahedron (blue) and touching its faces (red).
class Sphere3TetrahedronTest : public PairTest<Triangle3, Vector3> {
public:
    void OnDrawGizmos() override {
        const Triangle3 base = BuildFirst();
        const Vector3 apex = BuildSecond();
        SetColorGray();
        DrawTetrahedron(base.v0, base.v1, base.v2, apex);
        Sphere3 outer{}, inner{};
        const bool hasOuter = Sphere3::CreateCircumscribed(base.v0, base.v1, base.v2, apex, outer);
        const bool hasInner = Sphere3::CreateInscribed(base.v0, base.v1, base.v2, apex, inner);
        SetColorBlue();
        if (hasOuter) DrawSphere3(outer);
        SetColor(Color::Red);
        if (hasInner) DrawSphere3(inner);
        LogInfo("Circumscribed: ", hasOuter, ", inscribed: ", hasInner);
    }
};

/// On which side of a line or plane a point, a box, an axis-aligned box and a ball lie, each coloured by its side:
/// red behind, blue in front, grey across.
template <class Divider>
class SideTest : public GeometryTestBase {
public:
    using V = VectorOf<std::conditional_t<std::is_same_v<Divider, Line2>, Line2, Plane3>>;
    static constexpr bool Flat = std::is_same_v<V, Vector2>;
    using AxisBox = std::conditional_t<Flat, AxisAlignedBox2, AxisAlignedBox3>;
    using OrientedBox = std::conditional_t<Flat, Box2, Box3>;
    using Round = std::conditional_t<Flat, Circle2, Sphere3>;

    void OnDrawGizmos() override {
        const Divider divider = ShapeInput<Divider>::Build(&handles.at(0));
        const V point = ShapeInput<V>::Build(&handles.at(1));
        const OrientedBox box = ShapeInput<OrientedBox>::Build(&handles.at(2));
        const AxisBox axisBox = ShapeInput<AxisBox>::Build(&handles.at(3));
        const Round round = ShapeInput<Round>::Build(&handles.at(5));
        SetColorGray();
        ShapeInput<Divider>::Draw(divider, &handles[0]);
        const auto paint = [](int side) { SetColor(side < 0 ? Color::Red : side > 0 ? Color::Blue : Color::Grey); };
        const int sides[] = {divider.QuerySide(point), divider.QuerySide(box), divider.QuerySide(axisBox),
                             divider.QuerySide(round)};
        paint(sides[0]);
        DrawPoint3(ToWorld(point));
        paint(sides[1]);
        ShapeInput<OrientedBox>::Draw(box, nullptr);
        paint(sides[2]);
        ShapeInput<AxisBox>::Draw(axisBox, nullptr);
        paint(sides[3]);
        ShapeInput<Round>::Draw(round, nullptr);
        LogInfo("Point ", sides[0], ", box ", sides[1], ", axis-aligned box ", sides[2], ", round ", sides[3],
                "; point below: ", divider.QuerySideNegative(point), ", above: ", divider.QuerySidePositive(point));
    }

    std::vector<Handle> handles;  // The divider, a point, a box, two box corners and a round shape.
};

template <class Divider>
GeometryScene SideScene(const char* name) {
    return {name, [name](GameObject& root) -> GeometryTestBase& {
                auto& test = SceneRegistry::AddTest<SideTest<Divider>>(root, name);
                const float z = std::is_same_v<Divider, Plane3> ? 1.0f : 0.0f;
                const HandlePlacement places[] = {{{0, 0, 0}, {0, 0, std::is_same_v<Divider, Plane3> ? 15.0f : 10.0f}},
                                                  {{1, 2, z}},
                                                  {{-3, -2, -z}, {0, 0, 30}, {0.8f, 0.5f, 0.5f}},
                                                  {{1.5f, -1, 0}},
                                                  {{3, 0.5f, z}},
                                                  {{-2, 1.5f, 0}, {}, {0.7f, 0.7f, 0.7f}}};
                const char* names[] = {
                    std::is_same_v<Divider, Plane3> ? "plane" : "line",   "point", "box", "boxCornerA", "boxCornerB",
                    std::is_same_v<Divider, Plane3> ? "sphere" : "circle"};
                for (int i = 0; i < 6; ++i)
                    test.handles.push_back(SceneRegistry::MakeHandle(root, names[i], places[i]));
                return test;
            }};
}

template <class Test, class First, class Second>
void Paired(const char* name, const char* fields) {
    SceneRegistry::Add(PairTest<First, Second>::template MakeScene<Test>(name, fields));
}

template <class Shape, auto Contains>
void Containing(const char* name, const char* fields) {
    Paired<ContainsTest<Shape, Contains>, VectorOf<Shape>, Shape>(name, fields);
}

template <class Shape>
bool PlainContains(const Shape& shape, VectorOf<Shape> point) {
    return shape.Contains(point);
}
bool ConvexContains(const Polygon2& polygon, Vector2 point) {
    return polygon.ContainsConvexCCW(point);
}
bool SimpleContains(const Polygon2& polygon, Vector2 point) {
    return polygon.ContainsSimple(point);
}

[[maybe_unused]] const bool pointSetScenesRegistered = [] {
    using V2 = Vector2;
    using V3 = Vector3;
    SceneRegistry::AddPlain<PointSetShapeTest<V2, &PointFit::OrthogonalLine2>>("LineFit2Test");
    SceneRegistry::AddPlain<PointSetShapeTest<V3, &PointFit::OrthogonalLine3>>("LineFit3Test");
    SceneRegistry::AddPlain<PointSetShapeTest<V3, &PointFit::OrthogonalPlane3>>("PlaneFit3Test");
    SceneRegistry::AddPlain<PointSetShapeTest<V2, &AxisAlignedBox2::CreateFromPoints>>("AxisAlignedBox2PointsTest");
    SceneRegistry::AddPlain<PointSetShapeTest<V3, &AxisAlignedBox3::CreateFromPoints>>("AxisAlignedBox3PointsTest");
    SceneRegistry::AddPlain<PointSetShapeTest<V2, &Box2::CreateFromPoints>>("Box2PointsTest");
    SceneRegistry::AddPlain<PointSetShapeTest<V3, &Box3::CreateFromPoints>>("Box3PointsTest");
    SceneRegistry::AddPlain<
        PointSetShapeTest<V2, &Circle2::CreateFromPointsAxisAligned, &Circle2::CreateFromPointsAverage>>(
        "Circle2PointsTest");
    SceneRegistry::AddPlain<
        PointSetShapeTest<V3, &Sphere3::CreateFromPointsAxisAligned, &Sphere3::CreateFromPointsAverage>>(
        "Sphere3PointsTest");
    SceneRegistry::AddPlain<ConvexHullTest<V2>>("ConvexHull2Test");
    SceneRegistry::AddPlain<ConvexHullTest<V3>>("ConvexHull3Test");
    SceneRegistry::AddPlain<ConcaveHull2Test>("ConcaveHull2Test");

    Paired<MergeTest<Box2>, Box2, Box2>("Box2MergeTest", "boxA,boxB");
    Paired<MergeTest<Box3>, Box3, Box3>("Box3MergeTest", "boxA,boxB");
    Paired<MergeTest<Circle2>, Circle2, Circle2>("Circle2MergeTest", "circleA,circleB");
    Paired<MergeTest<Sphere3>, Sphere3, Sphere3>("Sphere3MergeTest", "sphereA,sphereB");

    Paired<CircleTriangleTest<Triangle2, Circle2>, Triangle2, V3>("Circle2TriangleTest", "vertex0,vertex1,vertex2");
    Paired<CircleTriangleTest<Triangle3, Circle3>, Triangle3, V3>("Circle3TriangleTest", "vertex0,vertex1,vertex2");
    Paired<Sphere3TetrahedronTest, Triangle3, V3>("Sphere3TetrahedronTest", "vertex0,vertex1,vertex2,vertex3");

    Containing<AxisAlignedBox2, &PlainContains<AxisAlignedBox2>>("AxisAlignedBox2ContainsTest",
                                                                 "point,boxCornerA,boxCornerB");
    Containing<AxisAlignedBox3, &PlainContains<AxisAlignedBox3>>("AxisAlignedBox3ContainsTest",
                                                                 "point,boxCornerA,boxCornerB");
    Containing<Box2, &PlainContains<Box2>>("Box2ContainsTest", "point,box");
    Containing<Box3, &PlainContains<Box3>>("Box3ContainsTest", "point,box");
    Containing<Circle2, &PlainContains<Circle2>>("Circle2ContainsTest", "point,circle");
    Containing<Sphere3, &PlainContains<Sphere3>>("Sphere3ContainsTest", "point,sphere");
    Containing<Polygon2, &ConvexContains>("ConvexPolygon2ContainsTest", "point");
    Containing<Polygon2, &SimpleContains>("Polygon2ContainsTest", "point");
    Containing<Triangle2, &PlainContains<Triangle2>>("Triangle2ContainsTest", "point,vertex0,vertex1,vertex2");

    SceneRegistry::Add(SideScene<Line2>("Line2SideTest"));
    SceneRegistry::Add(SideScene<Plane3>("Plane3SideTest"));
    return true;
}();

}  // namespace
}  // namespace undercut::geometry_tests
