#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/World.h"
#include "geometry_tests/scenes/RandomScenes.h"

namespace undercut::geometry_tests {
namespace {

class SceneFaultsTest : public testing::Test {
protected:
    ~SceneFaultsTest() override { World::Clear(); }

    /// Opens a scene and sets its settings by name, as the viewer's fields do.
    GeometryTestBase& Open(const std::string& name, const std::vector<std::pair<std::string, std::string>>& settings) {
        GeometryTestBase& test = SceneRegistry::Find(name)->build(*root);
        TestFields fields;
        test.ListFields(fields);
        for (const auto& [field, value] : settings) {
            bool set = false;
            for (const auto& entry : fields.GetEntries())
                set = set || (entry.name == field && TestFields::Parse(entry.target, value));
            EXPECT_TRUE(set) << field;
        }
        return test;
    }

    GameObject* root = &GameObject::Create("Scene");
};

TEST_F(SceneFaultsTest, AnEmptyHistogramRangeAndNoDrawsGiveNothingToDivide) {
    RandomRangeHistogramTest& histogram = SceneRegistry::AddTest<RandomRangeHistogramTest>(*root, "Histogram");
    histogram.min = histogram.max = 3;
    histogram.Generate();
    EXPECT_TRUE(histogram.points.empty());
    histogram.max = 6;
    histogram.count = 0;
    histogram.Generate();
    ASSERT_EQ(histogram.points.size(), 3u);
    for (const Vector3 p : histogram.points) EXPECT_EQ(p.y, 0);
}

// A duration of 0, a period of 0 and a single target must not write positions that are not numbers.
TEST_F(SceneFaultsTest, StaggeredMotionStaysFiniteAtItsEdges) {
    for (const auto& settings : std::vector<std::vector<std::pair<std::string, std::string>>>{
             {{"itemDuration", "0"}}, {{"period", "0"}}, {{"period", "-1"}}, {{"itemDuration", "0.5"}}}) {
        World::Clear();
        root = &GameObject::Create("Scene");
        Open("StaggeredMotionTest", settings);
        for (int frame = 0; frame < 40; ++frame) World::Step();
        for (GameObject* child : root->GetChildren()) {
            EXPECT_TRUE(std::isfinite(child->transform.GetPosition().x)) << child->name;
        }
    }
}

}  // namespace
}  // namespace undercut::geometry_tests
