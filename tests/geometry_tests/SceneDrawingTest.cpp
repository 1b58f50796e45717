#include <gtest/gtest.h>

#include <map>

#include "base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "geometry_tests/DrawnPass.h"
#include "geometry_tests/common/SceneRegistry.h"
#include "geometry_tests/scenes/PointSetTests.h"
#include "geometry_tests/scenes/SamplingScenes.h"

// What the intersection and side scenes draw and log once their handles are laid out as a case needs.
namespace undercut::geometry_tests {
namespace {

/// Where a case moves a handle of its scene; the scale is kept unless given.
struct SceneMove {
    std::string handle;
    Vector3 position;
    Vector3 angles{0, 0, 0};
    Vector3 scale{0, 0, 0};
};

/// One gizmo pass of a scene: its log lines, its errors and how many of each figure it drew in each colour.
struct ScenePass {
    std::vector<std::string> lines, errors;
    std::map<std::pair<int, std::string>, int> figures;  // By kind and colour.

    int Count(GizmoShape::Kind kind, const char* colour) const {
        const auto found = figures.find({static_cast<int>(kind), colour});
        return found == figures.end() ? 0 : found->second;
    }
};

std::string ColourName(Color c) {
    if (c == Color::Blue) return "blue";
    if (c == Color::Red) return "red";
    if (c == Color::Grey) return "grey";
    if (c == Color{0.4f, 0.4f, 0.4f, 1}) return "dark";
    return "other";
}

ScenePass DrawOnce(const std::string& name, const std::vector<SceneMove>& moves) {
    World::Clear();
    GameObject& root = GameObject::Create("Scene");
    GeometryTestBase& test = SceneRegistry::Find(name)->build(root);
    for (const SceneMove& move : moves) {
        bool moved = false;
        for (GameObject* child : root.GetChildren()) {
            if (child->name != move.handle) continue;
            child->transform.localPosition = move.position;
            child->transform.localRotation = Quaternion::Euler(move.angles);
            if (move.scale != Vector3{0, 0, 0}) child->transform.localScale = move.scale;
            moved = true;
        }
        EXPECT_TRUE(moved) << name << " has no handle " << move.handle;
    }
    World::Step();
    ScenePass pass;
    LogListener listener([&](const LogEntry& entry) {
        (entry.type == LogType::Message || entry.type == LogType::Warning ? pass.lines : pass.errors)
            .push_back(entry.text);
    });
    GizmoList gizmos;
    {
        GizmoRecording recording(gizmos);
        test.OnDrawGizmos();
    }
    for (const GizmoShape& shape : gizmos) ++pass.figures[{static_cast<int>(shape.kind), ColourName(shape.colour)}];
    World::Clear();
    return pass;
}

using K = GizmoShape::Kind;

struct SceneCase {
    const char* scene;
    std::vector<SceneMove> moves;
    std::string line;  // The start of the information line, or of the first error when `error` is set.
    bool error = false;
    int blueLines = 0, blueSpheres = 0, blueWireSpheres = 0;
};

// A unit sphere at a place; a plane through the origin facing up; segments and triangles by their corners.
const Vector3 kUnit{1, 1, 1};

TEST(SceneDrawingTest, IntersectionScenesDrawAndLogWhatTheyFound) {
    const SceneCase cases[] = {
        // A line laid along a segment gives the input segment back, in blue and without markers.
        {"Line2Segment2IntersectionTest",
         {{"line", {0, 0, 0}}, {"segmentStart", {-1, 0, 0}}, {"segmentEnd", {2, 0, 0}}},
         "Segment",
         false,
         1},
        {"Line2Segment2IntersectionTest",
         {{"line", {0, 0, 0}}, {"segmentStart", {1, -1, 0}}, {"segmentEnd", {1, 1, 0}}},
         "Point",
         false,
         0,
         1},
        // A ray lying on a line is marked at its origin.
        {"Line2Ray2IntersectionTest", {{"line", {0, 0, 0}}, {"ray", {2, 0, 0}}}, "Ray", false, 0, 1},
        {"Line3Plane3IntersectionTest",
         {{"line", {0, 2, 0}, {0, 0, -90}}, {"plane", {0, 0, 0}}},
         "Point | 2.0000002",  // The turn of the handle is a rounding off a quarter.
         false,
         0,
         1},
        // The line runs along its handle's forward: turned about it, the line stays put and still misses.
        {"Line3Triangle3IntersectionTest",
         {{"line", {0, 0, -3}, {0, 0, 70}}, {"vertex0", {-1, -1, 0}}, {"vertex1", {1, -1, 0}}, {"vertex2", {0, 1, 0}}},
         "Point",
         false,
         0,
         1},
        {"Sphere3Sphere3IntersectionTest",
         {{"sphereA", {0, 0, 0}, {}, kUnit}, {"sphereB", {0, 0, 0}, {}, kUnit}},
         "Same",
         false,
         0,
         0,
         1},
        {"Sphere3Sphere3IntersectionTest",
         {{"sphereA", {0, 0, 0}, {}, kUnit}, {"sphereB", {1, 0, 0}, {}, {2, 2, 2}}},
         "FirstInsideSecondPoint",
         false,
         0,
         1,
         1},
        {"Sphere3Sphere3IntersectionTest",
         {{"sphereA", {0, 0, 0}, {}, kUnit}, {"sphereB", {5, 0, 0}, {}, kUnit}},
         "Empty"},
        {"Plane3Plane3IntersectionTest", {{"planeA", {0, 0, 0}}, {"planeB", {0, 1, 0}}}, "Test: false, find: Empty"},
        // One vertex on the plane: a point, which is not drawn; a crossing: the chord alone, without markers.
        {"Plane3Triangle3IntersectionTest",
         {{"plane", {0, 0, 0}}, {"vertex0", {0, 0, 0}}, {"vertex1", {1, 1, 0}}, {"vertex2", {-1, 1, 0}}},
         "Test: true, find: Point"},
        {"Plane3Triangle3IntersectionTest",
         {{"plane", {0, 0, 0}}, {"vertex0", {0, -1, 0}}, {"vertex1", {1, 1, 0}}, {"vertex2", {-1, 1, 0}}},
         "Test: true, find: Segment",
         false,
         1},
        {"Plane3AxisAlignedBox3IntersectionTest",
         {{"plane", {0, 0, 0}}, {"boxCornerA", {-1, -1, -1}}, {"boxCornerB", {1, 1, 1}}},
         "Intersects: true"},
        {"Triangle3Triangle3IntersectionTest",
         {{"triangleAVertex0", {-2, 0, -1}},
          {"triangleAVertex1", {2, 0, -1}},
          {"triangleAVertex2", {0, 0, 2}},
          {"triangleBVertex0", {-1, -1, 0}},
          {"triangleBVertex1", {1, -1, 0}},
          {"triangleBVertex2", {0, 1, 0}}},
         "Kind: Segment, coplanar: Empty, touching: false, points: 2",
         false,
         1,
         2},
        // The inner triangle comes back as a chain of three edges and three markers.
        {"Triangle2Triangle2IntersectionTest",
         {{"triangleAVertex0", {-3, -3, 0}},
          {"triangleAVertex1", {3, -3, 0}},
          {"triangleAVertex2", {0, 3, 0}},
          {"triangleBVertex0", {-1, -1, 0}},
          {"triangleBVertex1", {1, -1, 0}},
          {"triangleBVertex2", {0, 1, 0}}},
         "Polygon | 3",
         false,
         3,
         3},
        {"Circle2Circle2IntersectionTest",
         {{"circleA", {0, 0, 0}, {}, kUnit}, {"circleB", {1, 0, 0}, {}, kUnit}},
         "Point | 2",
         false,
         0,
         2},
        {"AxisAlignedBox2AxisAlignedBox2IntersectionTest",
         {{"boxACornerA", {0, 0, 0}},
          {"boxACornerB", {1, 1, 0}},
          {"boxBCornerA", {1, 0, 0}},
          {"boxBCornerB", {2, 1, 0}}},
         "true",
         false,
         4},
        {"Box3Capsule3IntersectionTest",
         {{"capsuleStart", {-3, 5, 0}}, {"capsuleEnd", {3, 5, 0}}, {"box", {0, 0, 0}}},
         "Capsule meets box: false"},
    };
    for (const SceneCase& c : cases) {
        const ScenePass pass = DrawOnce(c.scene, c.moves);
        const auto& lines = c.error ? pass.errors : pass.lines;
        ASSERT_FALSE(lines.empty()) << c.scene;
        EXPECT_EQ(lines.front().substr(0, c.line.size()), c.line) << c.scene;
        if (!c.error) {
            EXPECT_TRUE(pass.errors.empty()) << c.scene << ": " << pass.errors.front();
        }
        EXPECT_EQ(pass.Count(K::Line, "blue"), c.blueLines) << c.scene << " " << c.line;
        EXPECT_EQ(pass.Count(K::Sphere, "blue"), c.blueSpheres) << c.scene << " " << c.line;
        EXPECT_EQ(pass.Count(K::WireSphere, "blue"), c.blueWireSpheres) << c.scene << " " << c.line;
    }
}

// A point on a circle's axis, 2 above it: the disk is 2 away at its centre, the rim 2.5 away at its point at angle 0.
// Each line gives the routine's distance, the root of its square and the circle's own, with one separator.
TEST(SceneDrawingTest, ThePointToCircleScenesMeasureTheDiskAndTheRim) {
    const struct {
        const char* scene;
        const char* line;
        Vector3 closest;
    } cases[] = {{"PointCircle3DistanceTest", "2 | 2 | 2", {0, 0, 0}},
                 {"PointCircle3RimDistanceTest", "2.5 | 2.5 | 2.5", {1.5f, 0, 0}}};
    for (const auto& c : cases) {
        World::Clear();
        GameObject& root = GameObject::Create("Scene");
        GeometryTestBase& test = SceneRegistry::Find(c.scene)->build(root);
        root.FindChild("circle")->transform.localRotation = Quaternion::Identity;
        root.FindChild("point")->transform.localPosition = {0, 2, 0};
        World::Step();
        const DrawnPass pass = Draw(test);
        EXPECT_EQ(pass.lines, std::vector<std::string>{c.line}) << c.scene;
        ASSERT_FALSE(pass.gizmos.empty());
        EXPECT_LT((pass.gizmos.back().from - c.closest).Magnitude(), 1e-5f) << c.scene;
    }
    World::Clear();
}

// The side scenes colour by side: blue to the left of the line or behind the plane, red beyond, dark grey across.
TEST(SceneDrawingTest, SideScenesColourEachShapeBySide) {
    const ScenePass left = DrawOnce("Line2SideTest", {{"line", {0, 0, 0}}, {"point", {0, 1, 0}}});
    ASSERT_FALSE(left.lines.empty());
    EXPECT_EQ(left.lines[0].substr(0, 47), "Distance -1; negative / positive halves: point ") << left.lines[0];
    EXPECT_EQ(left.Count(K::Sphere, "blue"), 1);
    EXPECT_EQ(DrawOnce("Line2SideTest", {{"line", {0, 0, 0}}, {"point", {0, -1, 0}}}).Count(K::Sphere, "red"), 1);
    const ScenePass on = DrawOnce("Plane3SideTest", {{"planeTransform", {0, 0, 0}}, {"pointTransform", {3, 0, 1}}});
    EXPECT_EQ(on.Count(K::Sphere, "dark"), 1);
    EXPECT_NE(on.lines.at(0).find("point true / true"), std::string::npos) << on.lines[0];

    // Their handles stand in the order of their shapes: the divider, the point, the two corners, the box, the round.
    const std::pair<const char*, std::vector<std::string>> orders[] = {
        {"Line2SideTest", {"line", "point", "boxCornerA", "boxCornerB", "box", "circle"}},
        {"Plane3SideTest",
         {"planeTransform", "pointTransform", "boxMinTransform", "boxMaxTransform", "boxTransform", "sphereTransform"}},
    };
    for (const auto& [scene, names] : orders) {
        World::Clear();
        GameObject& root = GameObject::Create("Scene");
        SceneRegistry::Find(scene)->build(root);
        std::vector<std::string> handles;
        for (GameObject* child : root.GetChildren()) {
            if (!child->GetComponent<GeometryTestBase>()) handles.push_back(child->name);
        }
        EXPECT_EQ(handles, names) << scene;
    }
    World::Clear();
}

TEST(SceneDrawingTest, PointSetScenesDrawInTheirColours) {
    const SceneCase cases[] = {
        // Both circles of a triangle are blue: 40 chords each.
        {"Circle2TriangleTest", {}, "Circumscribed: true, inscribed: true", false, 80},
        {"Triangle2ContainsTest",
         {{"point", {0, 0, 0}}, {"vertex0", {-1, -1, 0}}, {"vertex1", {1, -1, 0}}, {"vertex2", {0, 1, 0}}},
         "Orientation CounterClockwise, inside: true",
         false,
         0,
         1},
        {"Triangle2ContainsTest",
         {{"point", {0, 0, 0}}, {"vertex0", {-1, 0, 0}}, {"vertex1", {0, 0, 0}}, {"vertex2", {1, 0, 0}}},
         "The triangle is degenerate",
         true},
        {"LineFit2Test", {}, "6 points: ", false, 1},
    };
    for (const SceneCase& c : cases) {
        const ScenePass pass = DrawOnce(c.scene, c.moves);
        const auto& lines = c.error ? pass.errors : pass.lines;
        ASSERT_FALSE(lines.empty()) << c.scene;
        EXPECT_EQ(lines.front().substr(0, c.line.size()), c.line) << c.scene;
        EXPECT_EQ(pass.Count(K::Line, "blue"), c.blueLines) << c.scene << " " << c.line;
        EXPECT_EQ(pass.Count(K::Sphere, "blue"), c.blueSpheres) << c.scene << " " << c.line;
    }
    // The circle round the points' box is red, the one round their average blue.
    const ScenePass circles = DrawOnce("Circle2PointsTest", {});
    EXPECT_EQ(circles.Count(K::Line, "red"), 40);
    EXPECT_EQ(circles.Count(K::Line, "blue"), 40);
}

// A point against a triangle of either winding: blue inside, red outside, dark grey on an edge.
TEST(SceneDrawingTest, APointIsColouredByWhereItLiesAgainstATriangle) {
    const struct {
        Vector3 point;
        const char* colour;
    } cases[] = {{{0.25f, 0.25f, 0}, "blue"}, {{1, 1, 0}, "red"}, {{0.5f, 0, 0}, "dark"}};
    for (const auto& c : cases) {
        for (const bool clockwise : {false, true}) {
            const Vector3 b{1, 0, 0}, cc{0, 1, 0};
            const ScenePass pass = DrawOnce("Triangle2PointTest", {{"point", c.point},
                                                                   {"vertexA", {0, 0, 0}},
                                                                   {"vertexB", clockwise ? cc : b},
                                                                   {"vertexC", clockwise ? b : cc}});
            EXPECT_EQ(pass.Count(K::Sphere, c.colour), 1) << c.colour << (clockwise ? " clockwise" : "");
        }
    }
}

// A probe inside a shape is blue and one outside grey; the shape itself stays grey, drawn once.
TEST(SceneDrawingTest, OnlyTheProbeShowsWhetherItIsInside) {
    const struct {
        const char* scene;
        int shapeLines, shapeWireSpheres;
    } cases[] = {{"AxisAlignedBox2ContainsTest", 4, 0},
                 {"Box3ContainsTest", 12, 0},
                 {"Circle2ContainsTest", 40, 0},
                 {"Sphere3ContainsTest", 0, 1},
                 {"Polygon2ContainsTest", 5, 0}};
    for (const auto& c : cases) {
        for (const bool inside : {true, false}) {
            const ScenePass pass = DrawOnce(c.scene, {{"point", inside ? Vector3{0.1f, 0.1f, 0} : Vector3{9, 9, 0}}});
            ASSERT_EQ(pass.lines, std::vector<std::string>{inside ? "true" : "false"}) << c.scene;
            EXPECT_EQ(pass.Count(K::Sphere, inside ? "blue" : "grey"), 1) << c.scene;
            EXPECT_EQ(pass.Count(K::Line, "grey"), c.shapeLines) << c.scene;
            EXPECT_EQ(pass.Count(K::WireSphere, "grey"), c.shapeWireSpheres) << c.scene;
            EXPECT_EQ(pass.Count(K::Line, "blue") + pass.Count(K::WireSphere, "blue"), 0) << c.scene;
        }
    }
}

// A polygon's properties name its winding as the other scenes do; a corner on a straight edge leaves it convex.
TEST(SceneDrawingTest, APolygonLogsItsAreaPerimeterAndWinding) {
    const auto corners = [](std::vector<Vector3> places) {
        std::vector<SceneMove> moves;
        for (size_t i = 0; i < places.size(); ++i) moves.push_back({fmt::format("vertexTransform{}", i), places[i]});
        return moves;
    };
    const struct {
        std::vector<Vector3> places;
        const char* line;
    } cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}},
         "Area 4, perimeter 8, convex true, CounterClockwise, folded false"},
        {{{0, 2, 0}, {2, 2, 0}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}},
         "Area 4, perimeter 8, convex true, Clockwise, folded false"},
        {{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 0.5f, 0}, {0, 2, 0}}, "convex false, Degenerate, folded false"},
    };
    for (const auto& c : cases) {
        const ScenePass pass = DrawOnce("Polygon2PropertiesTest", corners(c.places));
        ASSERT_EQ(pass.lines.size(), 1u);
        EXPECT_NE(pass.lines[0].find(c.line), std::string::npos) << pass.lines[0];
    }
    EXPECT_EQ(DrawOnce("Triangle2PointTest", {{"vertexB", {0, 0, 0}}, {"vertexC", {0, 0, 0}}})
                  .lines.at(0)
                  .rfind("Degenerate", 0),
              0u);
}

// A vertex lifted off the plane is drawn at its foot: the blue outline lies on the ground plane through the origin.
TEST(SceneDrawingTest, AProjectedPolygonLiesOnItsPlane) {
    World::Clear();
    GameObject& root = GameObject::Create("Scene");
    GeometryTestBase& test = SceneRegistry::Find("Polygon3ProjectionTest")->build(root);
    GameObject* plane = root.FindChild("planeTransform");
    GameObject* lifted = root.FindChild("vertexTransform0");
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(lifted, nullptr);
    plane->transform.localPosition = {0, 0, 0};
    plane->transform.localRotation = Quaternion::Identity;
    lifted->transform.localPosition = {1.5f, 4, -0.5f};
    World::Step();
    int edges = 0, atFoot = 0;
    for (const GizmoShape& shape : Draw(test).gizmos) {
        if (shape.kind != K::Line || shape.colour != Color::Blue) continue;
        ++edges;
        EXPECT_NEAR(shape.from.y, 0, 1e-5f);
        EXPECT_NEAR(shape.to.y, 0, 1e-5f);
        atFoot += (shape.from - Vector3{1.5f, 0, -0.5f}).Magnitude() < 1e-5f;
    }
    EXPECT_EQ(edges, 5);
    EXPECT_EQ(atFoot, 1);
    World::Clear();
}

/// Opens a scene with its settings set by name, as the viewer's fields do, and runs its start.
GeometryTestBase& OpenWith(GameObject& root, const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& settings) {
    GeometryTestBase& test = SceneRegistry::Find(name)->build(root);
    World::Step();
    TestFields fields;
    test.ListFields(fields);
    for (const auto& [field, value] : settings) {
        bool set = false;
        for (const auto& entry : fields.GetEntries()) {
            set = set || (entry.name == field && TestFields::Parse(entry.target, value));
        }
        EXPECT_TRUE(set) << field;
    }
    return test;
}

// Flipping a switch draws a run of `count` values of its kind, within the range where it has one.
TEST(SceneDrawingTest, TheRandomValuesSwitchesDrawRunsOfTheirKind) {
    World::Clear();
    GameObject& root = GameObject::Create("Scene");
    GeometryTestBase& test =
        OpenWith(root, "RandomValuesTest", {{"count", "50"}, {"min", "3"}, {"max", "5"}, {"inRange", "true"}});
    const auto [lines, gizmos] = Draw(test);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 12), "50 inRange: ");
    for (size_t at = 12; at < lines[0].size(); at += 2) EXPECT_TRUE(lines[0][at] == '3' || lines[0][at] == '4');
    EXPECT_EQ(gizmos.size(), 50u);
    World::Clear();
}

// Each of the seven interpolations draws the path's ends and its marker; a kind past them is an error, with nothing
// drawn.
TEST(SceneDrawingTest, AnInterpolationOfNoKnownKindIsAnError) {
    for (int kind = -1; kind <= 7; ++kind) {
        World::Clear();
        GameObject& root = GameObject::Create("Scene");
        GeometryTestBase& test = OpenWith(root, "InterpolationTest", {{"kind", fmt::format("{}", kind)}});
        std::vector<std::string> errors;
        const LogListener listener([&](const LogEntry& entry) {
            if (entry.type == LogType::Error) errors.push_back(entry.text);
        });
        const GizmoList gizmos = Draw(test).gizmos;
        if (kind < 0 || kind > 6) {
            EXPECT_TRUE(gizmos.empty()) << kind;
            ASSERT_EQ(errors.size(), 1u) << kind;
            EXPECT_EQ(errors[0].rfind(fmt::format("No interpolation of kind {}", kind), 0), 0u) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << kind;
            EXPECT_EQ(gizmos.size(), 3u) << kind;  // The two ends and the marker.
        }
    }
    World::Clear();
}

// Radius 2 at azimuth 0 and a polar angle of a quarter turn from the y axis lies on x, and comes back as it went.
TEST(SceneDrawingTest, ASphericalPointGoesToSpaceAndBack) {
    World::Clear();
    GameObject& root = GameObject::Create("Scene");
    GeometryTestBase& test =
        OpenWith(root, "SphericalCoordinatesTest", {{"radius", "2"}, {"azimuth", "0"}, {"polar", "1.5707964"}});
    const DrawnPass pass = Draw(test);
    ASSERT_EQ(pass.lines.size(), 1u);
    const std::string& line = pass.lines[0];
    EXPECT_EQ(line.rfind("Point (2, ", 0), 0u) << line;  // Then y, a rounding off 0.
    EXPECT_TRUE(line.ends_with(", 0), back (2, 0, 1.5707964)")) << line;
    World::Clear();
}

// Every rotation of the diagonal keeps its length, radius x the root of 3.
TEST(SceneDrawingTest, RandomRotationsTurnTheDiagonal) {
    World::Clear();
    GameObject& root = GameObject::Create("Scene");
    GeometryTestBase& test = OpenWith(root, "RandomRotationTest", {});  // Of radius 3.
    const GizmoList gizmos = Draw(test).gizmos;
    ASSERT_FALSE(gizmos.empty());
    for (const GizmoShape& point : gizmos) EXPECT_NEAR(point.from.Magnitude(), 3 * std::sqrt(3.0f), 1e-4f);
    World::Clear();
}

// Each flip of `generate` makes new sets for the shape asked for, and the square's sets get their outlines.
TEST(SceneDrawingTest, RandomPointSetsFollowTheirShape) {
    World::Clear();
    GameObject& root = GameObject::Create("Scene");
    GeometryTestBase& test = OpenWith(root, "RandomPoints2DTest", {{"shape", "0"}, {"generate", "true"}});
    World::Step();
    const GizmoList gizmos = Draw(test).gizmos;
    int lines = 0;
    for (const GizmoShape& shape : gizmos) lines += shape.kind == GizmoShape::Kind::Line;
    EXPECT_EQ(lines, 8);  // Two squares.
    EXPECT_EQ(gizmos.size() - 8, 280u);
    World::Clear();
}

// Each point set has its own count and centre: an empty one draws its outline alone, and the other its points
// within its disc around the centre given.
TEST(SceneDrawingTest, EachPointSetHasItsCountAndCentre) {
    World::Clear();
    GameObject& root = GameObject::Create("Scene");
    GeometryTestBase& test =
        OpenWith(root, "RandomPoints2DTest", {{"count0", "0"}, {"center1", "1 2"}, {"generate", "true"}});
    World::Step();
    int lines = 0, points = 0;
    for (const GizmoShape& shape : Draw(test).gizmos) {
        if (shape.kind == GizmoShape::Kind::Line) {
            ++lines;
        } else {
            ++points;
            EXPECT_LE(Vector3::Distance(shape.from, {1, 2, 0}), 2.0001f);
        }
    }
    EXPECT_EQ(lines, 80);  // Both discs' circles.
    EXPECT_EQ(points, 80);
    World::Clear();
}

// The mesh sampling scene draws its points at the particle size set, thins them to the spacing asked for, and hands
// them to new point clouds: the flat one by the projection chosen, where any value past 1 takes (y, z).
TEST(SceneDrawingTest, MeshSamplesAreThinnedAndHandedOn) {
    World::Clear();
    GameObject& root = GameObject::Create("Scene");
    auto& test = static_cast<MeshSamplingTest&>(OpenWith(root, "MeshSamplingTest",
                                                         {{"particleSize", "0.2"},
                                                          {"count", "0"},
                                                          {"createPoints2D", "true"},
                                                          {"createPoints3D", "true"},
                                                          {"generate", "true"}}));
    {
        const LogListener listener([](const LogEntry& entry) { EXPECT_EQ(entry.text, "0 points, of which 0 kept"); });
        World::Step();
    }
    EXPECT_TRUE(test.points.empty());
    for (const PointCloud2* cloud : root.GetComponentsInChildren<PointCloud2>()) EXPECT_TRUE(cloud->points.empty());

    for (GameObject* child : root.GetChildren()) {
        if (child->GetComponent<PointCloud2>() || child->GetComponent<PointCloud3>()) child->Destroy();
    }
    test.count = 400;
    test.projection = 5;
    test.generate = !test.generate;
    World::Step();
    ASSERT_GT(test.points.size(), 10u);
    for (size_t i = 0; i < test.points.size(); ++i) {
        for (size_t j = i + 1; j < test.points.size(); ++j) {
            EXPECT_GE((test.points[i] - test.points[j]).Magnitude(), test.minDistance);
        }
    }
    const auto flat = root.GetComponentsInChildren<PointCloud2>();
    const auto solid = root.GetComponentsInChildren<PointCloud3>();
    ASSERT_EQ(flat.size(), 1u);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(solid[0]->points, test.points);
    ASSERT_EQ(flat[0]->points.size(), test.points.size());
    EXPECT_EQ(flat[0]->points[0], (Vector2{test.points[0].y, test.points[0].z}));
    const GizmoList gizmos = Draw(test).gizmos;
    ASSERT_EQ(gizmos.size(), test.points.size());
    for (const GizmoShape& point : gizmos) EXPECT_EQ(point.radius, 0.1f);  // Half the size: a particle's width.
    World::Clear();
}

// The particle field fills the rectangle of its handle's scale around the origin, wherever the handle stands, and
// draws each particle as wide as the particle size.
TEST(SceneDrawingTest, PoissonParticlesFillTheirAreaAtTheirSize) {
    World::Clear();
    GameObject& root = GameObject::Create("Scene");
    auto& test = static_cast<PoissonParticlesTest&>(
        OpenWith(root, "PoissonParticlesTest", {{"particleSize", "0.3"}, {"regenerate", "true"}}));
    GameObject* area = root.FindChild("areaTransform");
    ASSERT_NE(area, nullptr);
    area->transform.localPosition = {7, -2, 3};
    area->transform.localScale = {8, 4, 1};
    World::Step();
    EXPECT_EQ(test.areaMin, (Vector2{-4, -2}));
    EXPECT_EQ(test.areaMax, (Vector2{4, 2}));
    int particles = 0;
    for (const GizmoShape& shape : Draw(test).gizmos) {
        if (shape.kind != GizmoShape::Kind::Sphere) continue;
        ++particles;
        EXPECT_EQ(shape.radius, 0.15f);
        EXPECT_LE(std::abs(shape.from.x), 4);
        EXPECT_LE(std::abs(shape.from.y), 2);
    }
    EXPECT_GT(particles, 30);
    EXPECT_EQ(particles, static_cast<int>(test.points.size()));
    World::Clear();
}

// With `createMesh` set, each new point set adds one more mesh object of its hull to the scene.
TEST(SceneDrawingTest, AHullBecomesAMeshOnRequest) {
    World::Clear();
    GameObject& root = GameObject::Create("Scene");
    OpenWith(root, "ConvexHull3Test", {{"createMesh", "true"}, {"generate", "true"}});
    World::Step();
    OpenWith(root, "ConvexHull2Test", {{"createMesh", "true"}, {"generate", "true"}});
    World::Step();
    const auto meshes = root.GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_EQ(meshes[0]->GetMesh()->topology, Mesh::Topology::Triangles);
    EXPECT_EQ(meshes[1]->GetMesh()->topology, Mesh::Topology::Lines);
    World::Clear();
}

// A flat point set is stretched along the plane's two axes only: squashed flat onto x, its hull is a line.
TEST(SceneDrawingTest, AFlatPointSetIsScaledInItsPlane) {
    World::Clear();
    GameObject& root = GameObject::Create("Scene");
    OpenWith(root, "ConvexHull2Test", {{"scale", "2 0"}, {"generate", "true"}});
    World::Step();
    const auto& hull = static_cast<const RandomPointsTest<Vector2>&>(*root.GetComponentInChildren<GeometryTestBase>());
    ASSERT_FALSE(hull.points.empty());
    for (const Vector2 point : hull.points) EXPECT_EQ(point.y, 0);
    World::Clear();
}

// The test of two convex polygons runs only on counter-clockwise outlines; a clockwise one is named in an error.
TEST(SceneDrawingTest, PolygonsMustBeCounterClockwiseForTheirTest) {
    std::vector<SceneMove> reversed;
    for (int i = 0; i < 5; ++i) {
        const float angle = -6.2831855f * static_cast<float>(i) / 5;
        reversed.push_back({fmt::format("polygonAVertex{}", i), {1.6f * std::cos(angle), 1.6f * std::sin(angle), 0}});
    }
    const ScenePass pass = DrawOnce("Polygon2Polygon2IntersectionTest", reversed);
    EXPECT_TRUE(pass.lines.empty());
    ASSERT_EQ(pass.errors.size(), 1u);
    EXPECT_NE(pass.errors[0].find("first convex true, Clockwise; second convex true, CounterClockwise"),
              std::string::npos)
        << pass.errors[0];
    EXPECT_EQ(DrawOnce("Polygon2Polygon2IntersectionTest", {}).lines, std::vector<std::string>{"Intersects: true"});
}

}  // namespace
}  // namespace undercut::geometry_tests
