/*
 * Builds and registers the scenes that fit, bound, enclose, merge and query points and shapes. The
 * initializer at the end hands them to `SceneRegistry` as plain test types, as pair tests whose
 * handles `PairTest::MakeScene` creates, or through `FitScene` and `SideScene`, which place their
 * own handles. The handle tests defined here rebuild their shapes at each draw, so a moved handle
 * shows at once. The hull tests instead keep indices into `points`, which hold only for the point
 * set they were computed from.
 */
#include <array>

#include "engine/render/MeshRenderer.h"
#include "geometry/points/ConcaveHull2.h"
#include "geometry/points/ConvexHull.h"
#include "geometry/points/PointFit.h"
#include "geometry_tests/scenes/IntersectionTest.h"
#include "geometry_tests/scenes/PointSetTests.h"

// Fits, bounds, hulls, containment, merging, corner circles and side queries.
namespace undercut::geometry_tests {
namespace {

/// The convex hull of the points: an outline in the plane, triangles in space, computed at each new point set and
/// turned into a mesh object of the scene too when `createMesh` is set.
template <class V>
class ConvexHullTest : public RandomPointsTest<V> {
public:
    static constexpr bool Flat = std::is_same_v<V, Vector2>;

    void ListFields(TestFields& fields) override {
        RandomPointsTest<V>::ListFields(fields);
        fields.Add("createMesh", createMesh);
    }
    // `hull` receives indices into the current `points`, so it has to be computed again before a
    // new set is drawn. `createMesh` is read only here, so setting it takes effect with the next
    // set.
    void OnGenerated() override {
        if constexpr (Flat) {
            found = ConvexHull::Create2(this->points, 1e-5f, dimension, hull);
        } else {
            found = ConvexHull::Create3(this->points, 1e-5f, dimension, hull);
        }
        B::LogInfo("Found: ", found, ", dimension ", dimension);
        if (createMesh) BuildMesh();
    }
    void OnDrawGizmos() override {
        this->DrawPointSet();
        if (hull.empty()) return;
        B::SetColorBlue();
        // `dimension` decides how `hull` is read: as the two ends of a segment, a closed ring, or
        // triples of corners. A ring {4, 0, 7} draws 4-0, 0-7 and, through the modulo, 7-4.
        if (dimension == 1 && hull.size() >= 2) {
            B::DrawLineBetween3(At(hull[0]), At(hull[1]));
        } else if (dimension == 2) {
            for (size_t i = 0; i < hull.size(); ++i) B::DrawLineBetween3(At(hull[i]), At(hull[(i + 1) % hull.size()]));
        } else if (dimension == 3) {
            // Adding 2 to i avoids size() - 2, which would wrap around for a short list, and
            // leaves out an incomplete triple. Twelve indices give four triangles.
            for (size_t i = 0; i + 2 < hull.size(); i += 3) {
                B::DrawTriangle3({At(hull[i]), At(hull[i + 1]), At(hull[i + 2])});
            }
        }
        if constexpr (Flat) {
            B::SetColor(Color::Red);
            for (int index : hull) Gizmos::DrawSphere(At(index), HullPointRadius);
        }
    }
    /// A new object of the scene that shows the hull: its outline as lines, or its faces. Earlier ones stay.
    void BuildMesh() {
        Mesh mesh;
        // Stays null until a dimension with something to show is found; for the others the method
        // returns before an object is made.
        const char* name = nullptr;
        if (dimension == 2) {
            mesh.topology = Mesh::Topology::Lines;
            // A line list needs both ends of each edge, so every hull point goes in twice: four
            // points give eight vertices.
            for (size_t i = 0; i < hull.size(); ++i) {
                mesh.vertices.push_back({At(hull[i]), {}, Color::White});
                mesh.vertices.push_back({At(hull[(i + 1) % hull.size()]), {}, Color::White});
            }
            name = "ConvexHullOutline";
        } else if (dimension == 3) {
            for (size_t i = 0; i + 2 < hull.size(); i += 3) {
                // Corners are repeated for each face, not shared, so that a vertex can carry its
                // own face's normal. The normal's direction follows the order of the triple:
                // swapping two corners turns it round.
                const Vector3 a = At(hull[i]), b = At(hull[i + 1]), c = At(hull[i + 2]);
                const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
                for (const Vector3 corner : {a, b, c}) mesh.vertices.push_back({corner, normal, Color::White});
            }
            name = "ConvexHullSolid";
        } else {
            return;
        }
        // The parent of this test's object is dereferenced without a check, so the test has to sit
        // below another object.
        MeshRenderer::Create(*this->GetGameObject().GetParent(), name, std::move(mesh), undercut::Surface::Translucent);
    }

    static constexpr float HullPointRadius = 0.085f;
    bool createMesh = false;
    bool found = false;
    int dimension = -1;  // -1 no points, 0 one place, 1 a line, 2 a plane, 3 a solid.
    std::vector<int> hull;

private:
    // Lifts a planar point to z = 0, so that both versions share the drawing code. `at` throws for
    // an index outside the set, and for a negative one too, as the cast makes it huge.
    Vector3 At(int index) const { return ToWorld(this->points.at(static_cast<size_t>(index))); }
};

/// Digs the convex hull in towards inner points, by a threshold that the viewer edits. The points are random, or
/// those of `pointSource` while it lives.
class ConcaveHull2Test : public RandomPointsTest<Vector2> {
public:
    void ListFields(TestFields& fields) override {
        RandomPointsTest::ListFields(fields);
        fields.Add("threshold", threshold);
    }
    void OnGenerated() override {
        Compute();
        // A failed build leaves both lists empty, so the counts are 0.
        LogInfo("Found: ", found, ", convex ", convexHull.size(), ", concave ", concaveHull.size());
    }
    void OnDrawGizmos() override {
        // A new threshold digs the same points again, without a log line.
        if (threshold != lastThreshold) Compute();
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

    float threshold = 1.5f;  // Above 0.
    bool found = false;
    std::vector<int> concaveHull, convexHull;
    Ref<RandomPointsTest<Vector2>> pointSource;

protected:
    // Returns a copy, so what the source does to its points later does not reach this test until
    // `MakePoints` is called again.
    std::vector<Vector2> MakePoints() override {
        return pointSource ? pointSource->points : RandomPointsTest::MakePoints();
    }

private:
    void Compute() { found = ConcaveHull2::Create(points, threshold, 1e-5f, concaveHull, convexHull); }

    float lastThreshold = 1.5f;
};

/// The circumscribed and inscribed circles of a triangle, both blue, in the plane or in space.
template <class Triangle, class Circle>
class CircleTriangleTest : public PairTest<Triangle, NoInput> {
public:
    // Each circle is drawn only when its builder reports success. For corners (0, 0), (4, 0) and
    // (0, 3), the circumscribed circle has centre (2, 1.5) and radius 2.5, and the inscribed one
    // centre (1, 1) and radius 1.
    void OnDrawGizmos() override {
        const Triangle t = this->BuildFirst();
        this->DrawInputs(t, {});
        Circle outer{}, inner{};
        const bool hasOuter = Circle::CreateCircumscribed(t.v0, t.v1, t.v2, outer);
        const bool hasInner = Circle::CreateInscribed(t.v0, t.v1, t.v2, inner);
        B::SetColorBlue();
        if (hasOuter) ShapeInput<Circle>::Draw(outer, nullptr);
        if (hasInner) ShapeInput<Circle>::Draw(inner, nullptr);
        B::LogInfo("Circumscribed: ", hasOuter, ", inscribed: ", hasInner);
    }
};

/// The spheres through the corners of a tetrahedron and touching its faces, both blue.
class Sphere3TetrahedronTest : public PairTest<Triangle3, Vector3> {
public:
    // The base's handles come first and the apex is the last. For the base (0, 0, 0), (1, 0, 0),
    // (0, 1, 0) and the apex (0, 0, 1), the outer sphere has centre (0.5, 0.5, 0.5) and radius
    // 0.866, and the inner one radius 0.211.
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
        if (hasInner) DrawSphere3(inner);
        LogInfo("Circumscribed: ", hasOuter, ", inscribed: ", hasInner);
    }
};

/// On which side of a line or plane a point, an axis-aligned box, a box and a ball lie, each coloured by its side,
/// with the point's signed distance and every half test in the log.
template <class Divider>
class SideTest : public GeometryTestBase {
public:
    using V = VectorOf<std::conditional_t<std::is_same_v<Divider, Line2>, Line2, Plane3>>;
    // The shape types follow from this: a `Line2` makes V a `Vector2` and picks the planar boxes
    // and the circle, while a `Plane3` picks those in space and the sphere.
    static constexpr bool Flat = std::is_same_v<V, Vector2>;
    using AxisBox = std::conditional_t<Flat, AxisAlignedBox2, AxisAlignedBox3>;
    using OrientedBox = std::conditional_t<Flat, Box2, Box3>;
    using Round = std::conditional_t<Flat, Circle2, Sphere3>;
    static constexpr float Tolerance = 1e-5f;
    static constexpr Color Across{0.4f, 0.4f, 0.4f, 1};

    /// Blue on the negative side (left of a line's direction, behind a plane), red on the positive, dark grey across.
    static void SetSideColor(int side) { SetColor(side < 0 ? Color::Blue : side > 0 ? Color::Red : Across); }

    void OnDrawGizmos() override {
        // The fixed indices must match the order in which `SideScene` adds its handles. The
        // axis-aligned box takes two of them, 2 and 3, so the other box comes at 4. `at` throws
        // when the list is too short.
        const Divider divider = ShapeInput<Divider>::Build(&handles.at(0));
        const V point = ShapeInput<V>::Build(&handles.at(1));
        const AxisBox axisBox = ShapeInput<AxisBox>::Build(&handles.at(2));
        const OrientedBox box = ShapeInput<OrientedBox>::Build(&handles.at(4));
        const Round round = ShapeInput<Round>::Build(&handles.at(5));
        SetColorGray();
        ShapeInput<Divider>::Draw(divider, &handles[0]);
        SetSideColor(divider.QuerySide(point, Tolerance));
        DrawPoint3(ToWorld(point));
        SetSideColor(divider.QuerySide(axisBox, Tolerance));
        ShapeInput<AxisBox>::Draw(axisBox, nullptr);
        SetSideColor(divider.QuerySide(box, Tolerance));
        ShapeInput<OrientedBox>::Draw(box, nullptr);
        SetSideColor(divider.QuerySide(round, Tolerance));
        ShapeInput<Round>::Draw(round, nullptr);
        const auto halves = [&](const auto& shape) {
            return fmt::format("{} / {}", divider.QuerySideNegative(shape, Tolerance),
                               divider.QuerySidePositive(shape, Tolerance));
        };
        LogInfo("Distance ", divider.GetSignedDistance(point), "; negative / positive halves: point ", halves(point),
                ", axis-aligned box ", halves(axisBox), ", box ", halves(box), Flat ? ", circle " : ", sphere ",
                halves(round));
    }

    std::vector<Handle> handles;  // The divider, a point, two box corners, a box and a round shape.
};

template <class Divider>
GeometryScene SideScene(const char* name) {
    // The lambda keeps the bare pointer `name`, so its characters must outlive the scene, as the
    // string literals passed below do.
    return {name,
            [name](GameObject& root) -> GeometryTestBase& {
                auto& test = SceneRegistry::AddTest<SideTest<Divider>>(root, name);
                // In space the shapes need depth: with z = 1 the axis-aligned box reaches from 0
                // to 1 in z, and the other box is placed at -1. For a line z is 0, which keeps the
                // shapes in the plane.
                const float z = std::is_same_v<Divider, Plane3> ? 1.0f : 0.0f;
                const HandlePlacement places[] = {{{0, 0, 0}, {0, 0, std::is_same_v<Divider, Plane3> ? 15.0f : 10.0f}},
                                                  {{1, 2, z}},
                                                  {{1.5f, -1, 0}},
                                                  {{3, 0.5f, z}},
                                                  {{-3, -2, -z}, {0, 0, 30}, {0.8f, 0.5f, 0.5f}},
                                                  {{-2, 1.5f, 0}, {}, {0.7f, 0.7f, 0.7f}}};
                // The names pair with `places` by index, in the order in which `SideTest` reads
                // its handles, so the three have to change together.
                const std::array<const char*, 6> names =
                    std::is_same_v<Divider, Plane3>
                        ? std::array{"planeTransform",  "pointTransform", "boxMinTransform",
                                     "boxMaxTransform", "boxTransform",   "sphereTransform"}
                        : std::array{"line", "point", "boxCornerA", "boxCornerB", "box", "circle"};
                for (int i = 0; i < 6; ++i)
                    test.handles.push_back(SceneRegistry::MakeHandle(root, names[i], places[i]));
                return test;
            },
            true, std::is_same_v<Divider, Line2>};
}

/// Six handles near a slanted line, which also stand near a plane, for the fits.
template <class V, auto Fit>
GeometryScene FitScene(const char* name) {
    return {name,
            [name](GameObject& root) -> GeometryTestBase& {
                auto& test = SceneRegistry::AddTest<FitTest<V, Fit>>(root, name);
                const float depth = std::is_same_v<V, Vector3> ? 0.8f : 0.0f;
                for (int i = 0; i < 6; ++i) {
                    const float x = -2.5f + static_cast<float>(i);
                    // The points lie in turn 0.3 below and above y = 0.5x, and in space z cycles
                    // through -0.8, 0 and 0.8, so no line passes through all of them. Point 0 is
                    // (-2.5, -1.55, -0.8) in space, and point 1 is (-1.5, -0.45, 0).
                    const Vector3 p{x, 0.5f * x + (i % 2 ? 0.3f : -0.3f), depth * static_cast<float>(i % 3 - 1)};
                    test.points.push_back(SceneRegistry::MakeHandle(root, fmt::format("point{}", i), {p}));
                }
                return test;
            },
            true, std::is_same_v<V, Vector2>};
}

// `First` and `Second` have to be the types that `Test` gives its own `PairTest` base, since they
// decide how many handles are made and in what order. The scene keeps `fields` as a view, so it
// needs text that lives on, such as a literal.
template <class Test, class First, class Second>
void Paired(const char* name, const char* fields) {
    SceneRegistry::Add(PairTest<First, Second>::template MakeScene<Test>(name, fields));
}

template <class Shape, auto Contains>
void Containing(const char* name, const char* fields) {
    Paired<ContainsTest<Shape, Contains>, VectorOf<Shape>, Shape>(name, fields);
}

// Gives `Containing` a plain function whose address can be a template argument; the type of the
// point follows from the shape.
template <class Shape>
bool PlainContains(const Shape& shape, VectorOf<Shape> point) {
    return shape.Contains(point);
}

/// Whether a point lies in a convex polygon, by the test of its vertex order. A concave polygon is an error.
class ConvexPolygon2ContainsTest : public PairTest<Vector2, Polygon2> {
public:
    void OnDrawGizmos() override {
        const Vector2 point = BuildFirst();
        const Polygon2 polygon = BuildSecond();
        Orientation orientation = Orientation::None;
        // `GetConvexity` also fills in `orientation`, which picks the test below, as each of the
        // two convex tests is for one vertex order.
        const bool convex = polygon.GetConvexity(orientation, 1e-5f);
        SetColorGray();
        DrawPolygon2(polygon);
        if (!convex) {
            DrawPoint2(point);
            LogError("The polygon is not convex");
            return;
        }
        const bool inside = orientation == Orientation::CounterClockwise ? polygon.ContainsConvexCCW(point)
                                                                         : polygon.ContainsConvexCW(point);
        if (inside) SetColorBlue();
        DrawPoint2(point);
        LogInfo("Orientation ", OrientationName(orientation), ", inside: ", inside);
    }
};

/// Whether a point lies in a triangle, by the test for either order and by the one for the triangle's own order,
/// which must agree. A degenerate triangle is an error.
class Triangle2ContainsTest : public PairTest<Vector2, Triangle2> {
public:
    void OnDrawGizmos() override {
        const Vector2 point = BuildFirst();
        const Triangle2 triangle = BuildSecond();
        const Orientation orientation = triangle.GetOrientation(1e-5f);
        // The check below needs a definite vertex order to choose its test, so a triangle without
        // one stops here, before anything is drawn.
        if (orientation == Orientation::None) {
            LogError("The triangle is degenerate");
            return;
        }
        const bool inside = triangle.Contains(point);
        // Asks again with the test for the order just found, so that each draw holds `Contains`
        // against it; a difference is logged after the drawing.
        const bool check =
            orientation == Orientation::CounterClockwise ? triangle.ContainsCCW(point) : triangle.ContainsCW(point);
        SetColorGray();
        DrawTriangle2(triangle);
        if (inside) SetColorBlue();
        DrawPoint2(point);
        LogInfo("Orientation ", OrientationName(orientation), ", inside: ", inside);
        if (inside != check) LogError("The tests for either order and for the triangle's own order disagree");
    }
};
// Has the same order of shape and then point as `PlainContains`, so that `Containing` can take
// `ContainsSimple` too.
bool SimpleContains(const Polygon2& polygon, Vector2 point) {
    return polygon.ContainsSimple(point);
}

// The names given to a pair scene must follow its handles in order, the first input before the
// second. Where a name is lacking, `PairTest` makes one from the index, such as "handle2".
[[maybe_unused]] const bool pointSetScenesRegistered = [] {
    using V2 = Vector2;
    using V3 = Vector3;
    SceneRegistry::Add(FitScene<V2, &PointFit::OrthogonalLine2>("LineFit2Test"));
    SceneRegistry::Add(FitScene<V3, &PointFit::OrthogonalLine3>("LineFit3Test"));
    SceneRegistry::Add(FitScene<V3, &PointFit::OrthogonalPlane3>("PlaneFit3Test"));
    SceneRegistry::AddPlain<BoundingShapeTest<V2, &AxisAlignedBox2::CreateFromPoints>>("AxisAlignedBox2PointsTest");
    SceneRegistry::AddPlain<BoundingShapeTest<V3, &AxisAlignedBox3::CreateFromPoints>>("AxisAlignedBox3PointsTest");
    SceneRegistry::AddPlain<BoundingShapeTest<V2, &Box2::CreateFromPoints>>("Box2PointsTest");
    SceneRegistry::AddPlain<BoundingShapeTest<V3, &Box3::CreateFromPoints>>("Box3PointsTest");
    SceneRegistry::AddPlain<
        BoundingShapeTest<V2, &Circle2::CreateFromPointsAverage, &Circle2::CreateFromPointsAxisAligned>>(
        "Circle2PointsTest");
    SceneRegistry::AddPlain<
        BoundingShapeTest<V3, &Sphere3::CreateFromPointsAverage, &Sphere3::CreateFromPointsAxisAligned>>(
        "Sphere3PointsTest");
    SceneRegistry::AddPlain<ConvexHullTest<V2>>("ConvexHull2Test");
    SceneRegistry::AddPlain<ConvexHullTest<V3>>("ConvexHull3Test");
    SceneRegistry::AddPlain<ConcaveHull2Test>("ConcaveHull2Test");

    Paired<MergeTest<Box2>, Box2, Box2>("Box2MergeTest", "first,second");
    Paired<MergeTest<Box3>, Box3, Box3>("Box3MergeTest", "first,second");
    Paired<MergeTest<Circle2>, Circle2, Circle2>("Circle2MergeTest", "first,second");
    Paired<MergeTest<Sphere3>, Sphere3, Sphere3>("Sphere3MergeTest", "first,second");

    Paired<CircleTriangleTest<Triangle2, Circle2>, Triangle2, NoInput>("Circle2TriangleTest",
                                                                       "vertex0,vertex1,vertex2");
    Paired<CircleTriangleTest<Triangle3, Circle3>, Triangle3, NoInput>("Circle3TriangleTest",
                                                                       "vertex0,vertex1,vertex2");
    Paired<Sphere3TetrahedronTest, Triangle3, V3>("Sphere3TetrahedronTest", "vertex0,vertex1,vertex2,vertex3");

    // The axis-aligned boxes are named by two corners, while a box, circle or sphere has the
    // single name "shape" after the point's.
    Containing<AxisAlignedBox2, &PlainContains<AxisAlignedBox2>>("AxisAlignedBox2ContainsTest",
                                                                 "point,corner0,corner1");
    Containing<AxisAlignedBox3, &PlainContains<AxisAlignedBox3>>("AxisAlignedBox3ContainsTest",
                                                                 "point,corner0,corner1");
    Containing<Box2, &PlainContains<Box2>>("Box2ContainsTest", "point,shape");
    Containing<Box3, &PlainContains<Box3>>("Box3ContainsTest", "point,shape");
    Containing<Circle2, &PlainContains<Circle2>>("Circle2ContainsTest", "point,shape");
    Containing<Sphere3, &PlainContains<Sphere3>>("Sphere3ContainsTest", "point,shape");
    Paired<ConvexPolygon2ContainsTest, V2, Polygon2>("ConvexPolygon2ContainsTest",
                                                     "point,vertex0,vertex1,vertex2,vertex3,vertex4");
    Containing<Polygon2, &SimpleContains>("Polygon2ContainsTest", "point,vertex0,vertex1,vertex2,vertex3,vertex4");
    Paired<Triangle2ContainsTest, V2, Triangle2>("Triangle2ContainsTest", "point,vertex0,vertex1,vertex2");

    SceneRegistry::Add(SideScene<Line2>("Line2SideTest"));
    SceneRegistry::Add(SideScene<Plane3>("Plane3SideTest"));
    return true;
}();

}  // namespace
}  // namespace undercut::geometry_tests
