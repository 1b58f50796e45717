/*
 * Checks that a colourizer paints its object's mesh on the first frame and then leaves the mesh
 * alone, and that it logs no error on an object without one.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/base/LogCapture.h"

namespace undercut {
namespace {

class MeshColourizerTest : public testing::Test {
protected:
    void TearDown() override {
        // The world goes first, so an error logged while objects are being destroyed still fails
        // the check.
        World::Clear();
        EXPECT_EQ(log.errors, std::vector<std::string>{});
    }

    LogCapture log;
    GameObject& root = GameObject::Create("Root");
};

TEST_F(MeshColourizerTest, PaintsEveryVertexOnceAtTheStartAndLeavesAnObjectWithoutAMesh) {
    constexpr Color kPaint{0.2f, 0.4f, 0.6f, 0.5f};
    Mesh mesh;
    for (const Color colour : {Color::Red, Color::Green, Color::Blue}) mesh.vertices.push_back({{}, {}, colour});
    MeshRenderer& renderer = MeshRenderer::Create(root, "Painted", mesh);
    renderer.GetGameObject().AddComponent<MeshColourizer>().colour = kPaint;
    // Nothing is asserted about this object directly: an error from it would show up in TearDown.
    GameObject::Create("Bare", &root).AddComponent<MeshColourizer>();
    World::Step();

    ASSERT_EQ(renderer.GetMesh()->vertices.size(), 3u);
    for (const Mesh::Vertex& vertex : renderer.GetMesh()->vertices) EXPECT_EQ(vertex.colour, kPaint);

    renderer.SetMesh(mesh);  // Later meshes are the renderer's own business.
    World::Step();
    EXPECT_EQ(renderer.GetMesh()->vertices.front().colour, Color::Red);
}

}  // namespace
}  // namespace undercut
