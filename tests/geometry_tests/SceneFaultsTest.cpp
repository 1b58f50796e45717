#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/scene/World.h"
#include "geometry_tests/DrawnPass.h"
#include "geometry_tests/sampling/MeshSampling.h"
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

// The integration rules run at every frame: a sample count or a Romberg order that would take the viewer minutes is
// refused with an error, and its rule shows no value, while the others still show theirs.
TEST_F(SceneFaultsTest, IntegrationRefusesRulesThatWouldStallTheViewer) {
    GeometryTestBase& test = Open("IntegrationTest", {{"trapezoidSamples", "2000000000"}, {"rombergOrder", "60"}});
    const std::vector<std::string> lines = Draw(test).lines;
    const auto shown = [&](std::string_view text) {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    EXPECT_TRUE(shown("trapezoidSamples 2000000000 is more than 1048576"));
    EXPECT_TRUE(shown("rombergOrder 60 is more than 21"));
    EXPECT_TRUE(shown(", trapezoid nan, Romberg nan, Gauss-Legendre "));
}

// A polygon of one vertex has no area to compute, and logs 0 where the library would throw.
TEST_F(SceneFaultsTest, APolygonOfOneVertexHasNoArea) {
    GeometryTestBase& test = Open("Polygon2PropertiesTest", {});
    for (GameObject* child : root->GetChildren()) {
        if (child->name != "vertexTransform0" && !child->GetComponent<GeometryTestBase>()) child->Destroy();
    }
    World::Step();
    const std::vector<std::string> lines = Draw(test).lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Area 0,", 0), 0u) << lines[0];
}

// A segment lying in a plane gets no marker at the origin from the record's unset point.
TEST_F(SceneFaultsTest, AComponentInThePlaneHasNoPointMarker) {
    GeometryTestBase& test = Open("Segment3Plane3IntersectionTest", {});
    for (GameObject* child : root->GetChildren()) {
        if (child->name == "segmentStart") child->transform.SetPosition({-2, 0, 1});
        if (child->name == "segmentEnd") child->transform.SetPosition({2, 0, 1});
        if (child->name == "plane") {
            child->transform.SetPosition({0, 0, 0});
            child->transform.SetRotation(Quaternion::Identity);
        }
    }
    for (const GizmoShape& shape : Draw(test).gizmos) EXPECT_NE(shape.kind, GizmoShape::Kind::Sphere);
}

// A list of texture coordinates, or of vertices, that stops short of the mesh is refused rather than read past.
TEST_F(SceneFaultsTest, TextureSamplingRefusesListsShorterThanTheMesh) {
    const UvSphere sphere(1, 4, 4);
    geometry::MeshTriangleSource source = CreateMeshSource(sphere.mesh);
    std::vector<Vector3> vertices;
    for (const Mesh::Vertex& vertex : sphere.mesh.vertices) vertices.push_back(vertex.position);
    const DensityTexture texture;
    const std::span<const Vector2> uvs = sphere.uvs;
    EXPECT_EQ(SamplePointsByTexture(source, vertices, 50, uvs, texture, 2, 3).size(), 0u);
    EXPECT_THROW(SamplePointsByTexture(source, vertices, 50, uvs.first(3), texture, 0, 1), std::out_of_range);
    EXPECT_THROW(SamplePointsByTexture(source, std::span(vertices).first(3), 50, uvs, texture, 0, 1),
                 std::out_of_range);
}

}  // namespace
}  // namespace undercut::geometry_tests
