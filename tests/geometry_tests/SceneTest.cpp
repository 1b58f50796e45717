#include <gtest/gtest.h>

#include <set>

#include "base/Log.h"
#include "engine/scene/World.h"
#include "geometry_tests/DrawnPass.h"
#include "geometry_tests/common/SceneRegistry.h"

namespace undercut::geometry_tests {
namespace {

/// Opens a scene as the viewer does, and records one gizmo pass of it.
struct OpenedScene {
    explicit OpenedScene(const GeometryScene& scene) {
        World::Clear();
        GameObject& root = GameObject::Create(scene.name);
        test = &scene.build(root);
        World::Step();
        GizmoRecording recording(gizmos);
        test->OnDrawGizmos();
    }
    ~OpenedScene() { World::Clear(); }

    GeometryTestBase* test = nullptr;
    GizmoList gizmos;
};

TEST(GeometryScenesTest, EveryComponentHasAScene) {
    EXPECT_GE(SceneRegistry::All().size(), 150u);
    EXPECT_NE(SceneRegistry::Find("PointCircle3DistanceTest"), nullptr);
    EXPECT_EQ(SceneRegistry::Find("NoSuchTest"), nullptr);
}

TEST(GeometryScenesTest, EverySceneOpensAndDrawsWithoutAnError) {
    for (const GeometryScene& scene : SceneRegistry::All()) {
        std::vector<std::string> errors;
        int lines = 0;
        LogListener listener([&](const LogEntry& entry) {
            ++lines;
            if (entry.type != LogType::Message && entry.type != LogType::Warning) errors.push_back(entry.text);
        });
        const OpenedScene opened(scene);
        EXPECT_EQ(!opened.gizmos.empty(), scene.drawsGizmos) << scene.name;
        EXPECT_GT(lines, 0) << scene.name << " logs nothing";
        EXPECT_TRUE(errors.empty()) << scene.name << ": " << (errors.empty() ? "" : errors.front());
    }
}

// Each intersection scene opens with its shapes meeting, so that it shows what its routines find.
TEST(GeometryScenesTest, EveryIntersectionSceneOpensOnAMeeting) {
    for (const GeometryScene& scene : SceneRegistry::All()) {
        if (scene.name.find("Intersection") == std::string::npos) continue;
        std::vector<std::string> lines;
        LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.text); });
        const OpenedScene opened(scene);
        ASSERT_FALSE(lines.empty()) << scene.name;
        const std::string& line = lines.front();
        const bool met = !line.starts_with("Empty") && !line.starts_with("Kind: Empty") &&
                         !line.ends_with("find: Empty") && !line.ends_with("false");
        EXPECT_TRUE(met) << scene.name << ": " << line;
    }
}

// The viewer lists each handle by what it stands for, never by its place in the row alone.
TEST(GeometryScenesTest, EveryHandleIsNamedForWhatItIs) {
    for (const GeometryScene& scene : SceneRegistry::All()) {
        const OpenedScene opened(scene);
        for (GameObject* handle : opened.test->GetGameObject().GetParent()->GetChildren()) {
            EXPECT_NE(handle->name.rfind("handle", 0), 0u) << scene.name << ": " << handle->name;
        }
    }
}

// Each handle that the viewer lists moves what its scene draws or logs: none is left over that its test does not
// read. The few below are read only when a run is asked for, are moved by the test itself, or mark where a corner
// should come out.
TEST(GeometryScenesTest, EveryHandleShapesWhatItsSceneShows) {
    const std::set<std::string> readOnRequest{"CatmullRomCurveGenerator/points", "PoissonParticlesTest/areaTransform",
                                              "SplineFollowerTest/mover", "Rectangle3FromCornersTest/cornerD"};
    const auto same = [](const DrawnPass& a, const DrawnPass& b) {
        if (a.lines != b.lines || a.gizmos.size() != b.gizmos.size()) return false;
        for (size_t i = 0; i < a.gizmos.size(); ++i) {
            const GizmoShape &p = a.gizmos[i], &q = b.gizmos[i];
            if (p.from != q.from || p.to != q.to || p.matrix != q.matrix) return false;
        }
        return true;
    };
    for (const GeometryScene& scene : SceneRegistry::All()) {
        const OpenedScene opened(scene);
        const DrawnPass before = Draw(*opened.test);
        for (GameObject* handle : opened.test->GetGameObject().GetParent()->GetChildren()) {
            if (handle->GetComponent<GeometryTestBase>() || readOnRequest.contains(scene.name + "/" + handle->name)) {
                continue;
            }
            const Vector3 start = handle->transform.localPosition;
            handle->transform.localPosition = start + Vector3{0.37f, 0.23f, 0.11f};
            EXPECT_FALSE(same(Draw(*opened.test), before)) << scene.name << ": " << handle->name << " changes nothing";
            handle->transform.localPosition = start;
        }
    }
}

}  // namespace
}  // namespace undercut::geometry_tests
