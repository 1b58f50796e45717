#include <gtest/gtest.h>

#include "base/Log.h"
#include "engine/scene/World.h"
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

}  // namespace
}  // namespace undercut::geometry_tests
