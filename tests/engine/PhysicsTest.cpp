/*
 * Casts rays at boxes built for each case and compares the hit, its distance, its point and its
 * normal with values worked out by hand. Boxes hang under a shared root on one layer, which the
 * cast's mask selects. After each case the root's children are destroyed and the world is stepped,
 * so that the next case starts with none of them. A collider left in the hit beforehand shows
 * whether a miss clears it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/base/LogCapture.h"

namespace undercut {
namespace {

constexpr int kCastLayer = 5;

class PhysicsTest : public testing::Test {
protected:
    void TearDown() override {
        World::Clear();
        EXPECT_EQ(log.errors, std::vector<std::string>{});
    }

    /// A unit box on the cast layer, centred at `position`.
    BoxCollider& Box(std::string name, Vector3 position, GameObject* parent = nullptr) {
        // Without a parent of its own the box goes under the root, where the clean-up after each
        // case finds it.
        GameObject& object = GameObject::Create(std::move(name), parent ? parent : &root);
        object.transform.localPosition = position;
        object.layer = kCastLayer;
        return object.AddComponent<BoxCollider>();
    }

    LogCapture log;
    GameObject& root = GameObject::Create("Root");
    BoxCollider& stale = GameObject::Create("Stale").AddComponent<BoxCollider>();  // On layer 0, off the mask.
};

// Every ray starts at the origin and runs along z.
TEST_F(PhysicsTest, ARayHitsTheNearestActiveBoxOnItsLayersWithinReach) {
    struct Case {
        std::string_view what;
        std::function<void()> build;
        std::string_view hit;  // Empty for a miss.
        float distance = 0;
        // By default the hit face looks back along the ray, towards the origin.
        Vector3 normal{0, 0, -1};
        float maxDistance = Physics::kUnlimited;
    };
    const Case cases[] = {
        {"ahead",
         [this] {
             Box("ahead", {0, 0, 10});
         },
         "ahead", 9.5f},
        {"grazed at an edge",
         [this] {
             // The box spans 0 to 1 in x and y, so the ray runs exactly along its edge, which
             // still counts as a hit.
             Box("edge", {0.5f, 0.5f, 10});
         },
         "edge", 9.5f},
        {"beside the ray",
         [this] {
             // The box starts at x = 0.1, just clear of the ray.
             Box("beside", {0.6f, 0, 10});
         },
         ""},
        {"behind the origin",
         [this] {
             Box("behind", {0, 0, -10});
         },
         ""},
        {"around the origin",
         [this] {
             // The box spans z from -0.3 to 0.7, so the ray starts inside it, and that is a miss.
             Box("around", {0, 0, 0.2f});
         },
         ""},
        {"on another layer",
         [this] {
             Box("other", {0, 0, 10}).GetGameObject().layer = 4;
         },
         ""},
        {"inactive",
         [this] {
             Box("inactive", {0, 0, 10}).GetGameObject().SetActive(false);
         },
         ""},
        {"under an inactive parent",
         [this] {
             GameObject& parent = GameObject::Create("parent", &root);
             Box("child", {0, 0, 10}, &parent);
             parent.SetActive(false);
         },
         ""},
        {"disabled",
         [this] {
             Box("disabled", {0, 0, 10}).SetEnabled(false);
         },
         ""},
        {"out of reach",
         [this] {
             Box("far", {0, 0, 10});
         },
         "",
         0,
         {},
         9},
        {"just in reach",
         [this] {
             // The near face is at 9.5, equal to the reach: the limit is inclusive.
             Box("reached", {0, 0, 10});
         },
         "reached",
         9.5f,
         {0, 0, -1},
         9.5f},
        {"the nearer of two, whatever their order",
         [this] {
             Box("far", {0, 0, 20});
             Box("near", {0, 0, 10});
             Box("far too", {0, 0, 30});
         },
         "near", 9.5f},
        {"nearer, but on another layer",
         [this] {
             Box("hidden", {0, 0, 5}).GetGameObject().layer = 0;
             Box("seen", {0, 0, 10});
         },
         "seen", 9.5f},
        {"turned a quarter and stretched along its own x",
         [this] {
             BoxCollider& box = Box("turned", {0, 0, 10});
             // The quarter turn lays the box's own x along the ray. Stretched to 2, it reaches 1
             // to each side of z = 10, so the near face is at 9.
             box.GetTransform().localRotation = Quaternion::AngleAxis(90, Vector3::Up);
             box.GetTransform().localScale = {2, 1, 1};
         },
         "turned", 9},
        {"turned an eighth and met on a slant face",
         [this] {
             // After the turn the nearest corner is at x = 0.5, z = 10 - 0.7071. The face slants
             // back at 45 degrees from there, so at x = 0 it is 0.5 further away: 10 - 0.2071.
             BoxCollider& box = Box("slant", {0.5f, 0, 10});
             box.GetTransform().localRotation = Quaternion::AngleAxis(45, Vector3::Up);
         },
         "slant",
         10 - 0.2071068f,
         {-0.7071068f, 0, -0.7071068f}},
        {"offset within a stretched parent",
         [this] {
             GameObject& parent = GameObject::Create("parent", &root);
             parent.transform.localPosition = {0, 0, 10};
             parent.transform.localScale = {1, 1, 2};
             // The parent doubles z, for the offset as well as the size: the centre lies at 10 + 2
             // = 12 and half the depth is 1, which puts the near face at 11.
             Box("offset", {}, &parent).centre = {0, 0, 1};
         },
         "offset", 11},
        {"flattened to nothing",
         [this] {
             Box("flat", {0, 0, 10}).GetTransform().localScale.y = 0;
         },
         ""},
        {"fitted to its mesh",
         [this] {
             Mesh mesh;
             // Two opposite corners are enough to give the bounds: z runs from 3 to 5, and the ray
             // passes within the x and y ranges.
             for (const Vector3 corner : {Vector3{-1, -1, 3}, Vector3{1, 2, 5}})
                 mesh.vertices.push_back({corner, {}, {}});
             MeshRenderer& renderer = MeshRenderer::Create(root, "fitted", mesh);
             renderer.GetGameObject().layer = kCastLayer;
             renderer.GetGameObject().AddComponent<BoxCollider>().FitToMesh();
         },
         "fitted", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.build();
        Physics::RaycastHit hit{.distance = 99, .collider = stale};
        // The direction has length 2 while the expected distances are in world units, so a cast
        // that did not normalise it would report half of them.
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, c.maxDistance, Physics::LayerBit(kCastLayer));
        EXPECT_EQ(found, !c.hit.empty());
        if (c.hit.empty()) {
            EXPECT_EQ(hit.collider.Get(), nullptr);  // The stale hit is gone.
        } else {
            ASSERT_NE(hit.collider.Get(), nullptr);
            EXPECT_EQ(hit.collider->GetGameObject().name, c.hit);
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            EXPECT_LT(Vector3::Distance(hit.point, {0, 0, c.distance}), 1e-4f);
            EXPECT_LT(Vector3::Distance(hit.normal, c.normal), 1e-4f)
                << hit.normal.x << "," << hit.normal.y << "," << hit.normal.z;
        }
        for (GameObject* child : root.GetChildren()) child->Destroy();
        // Destroyed objects are only removed by a step of the world. Without it the boxes of one
        // case would still be there when the next is built.
        World::Step();
    }
}

TEST_F(PhysicsTest, NoRayLeavesWithoutADirection) {
    Box("ahead", {0, 0, 10});
    Physics::RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    // The same ray with a direction does hit, so the miss above comes from the zero vector and not
    // from the box.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kUnlimited, Physics::LayerBit(32)));
}

}  // namespace
}  // namespace undercut
