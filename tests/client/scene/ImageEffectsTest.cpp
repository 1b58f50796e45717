/*
 * Puts hand-made cameras, lights and materials in the World and checks what the depth haze, the
 * screen blur and the sun direction setup write into their materials. Fields are set on the
 * components, World::Step() runs them, and the image effects are then driven directly through
 * OnRenderImage(). A RenderTexture lists the materials of the passes that led to it, so the order
 * of the effects can be read from the last one. References to objects in the World must not be
 * used after World::Clear().
 */
#include <gtest/gtest.h>

#include "client/scene/effects/DepthImageEffect.h"
#include "client/scene/effects/ScreenShaderEffect.h"
#include "client/scene/effects/SunDirectionSetup.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace undercut {
namespace {

Vector3 Row(const Matrix4x4& matrix, int row) {
    return {matrix(row, 0), matrix(row, 1), matrix(row, 2)};
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ImageEffectsTest : public testing::Test {
protected:
    void TearDown() override { World::Clear(); }

    /// A camera of 60 degrees from 1 to 1000 metres, on a picture of 16 by 9, with the depth haze on it.
    static DepthImageEffect& HazedCamera() {
        Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
        camera.fieldOfView = 60;
        camera.nearClip = 1;
        camera.farClip = 1000;
        DepthImageEffect& haze = camera.GetGameObject().AddComponent<DepthImageEffect>();
        World::Step();
        return haze;
    }

    RenderTexture source, destination;
};

TEST_F(ImageEffectsTest, CornerRaysReachTheFarPlaneAndTurnWithTheCamera) {
    // Straight ahead the corners lie at tan(30 degrees) up and 16/9 as much across.
    const Vector3 unturned[] = {
        {-1.0264f, 0.5774f, 1}, {1.0264f, 0.5774f, 1}, {1.0264f, -0.5774f, 1}, {-1.0264f, -0.5774f, 1}};
    constexpr float kLength = 1544.94f;  // |(-1.0264, 0.5774, 1)| x 1000 / 1.

    const struct {
        Vector3 position;
        Quaternion rotation;
    } cameras[] = {{{0, 0, 0}, Quaternion::Identity}, {{10, 42, -300}, Quaternion::Euler(20, 90, 0)}};
    // The second camera is both moved and turned, so a ray that included the position, or that
    // stayed in camera space, would miss the expected one.
    for (const auto& [position, rotation] : cameras) {
        SCOPED_TRACE(testing::Message() << "at height " << position.y);
        DepthImageEffect& haze = HazedCamera();
        haze.GetTransform().SetPosition(position);
        haze.GetTransform().SetRotation(rotation);
        haze.density = 0.002f;
        haze.OnRenderImage(source, destination);

        // The rows go round the picture: top left, top right, bottom right, bottom left. The order
        // needs its own check, because all four rays are equally long.
        const Matrix4x4& corners = haze.GetFrustumCorners();
        for (int row = 0; row < 4; ++row) {
            EXPECT_NEAR(Row(corners, row).Magnitude(), kLength, 0.01f);
            // The table is rounded to four decimals: 0.57735 is written 0.5774, and that 0.00005
            // grows to 0.05 at a depth of 1000, hence the wide tolerance.
            ExpectNear(Row(corners, row), rotation * unturned[row].Normalized() * kLength, 0.2f);
            EXPECT_EQ(corners(row, 3), 0);
        }
        EXPECT_EQ(haze.GetCameraPosition(), Vector4(position, 0));

        // What the shader gets is what was worked out, and the picture goes through it.
        const Material& material = *haze.GetMaterial();
        EXPECT_EQ(material.GetMatrix(Material::PropertyToId("frustumCorners")), corners);
        EXPECT_EQ(material.GetVector(Material::PropertyToId("cameraPosition")), Vector4(position, 0));
        EXPECT_EQ(material.GetFloat(Material::PropertyToId("density")), 0.002f);
        // Both turns of the loop draw into the same destination, yet one pass is expected each
        // time, so OnRenderImage() has to replace the list there and not add to it.
        ASSERT_EQ(destination.GetPasses().size(), 1u);
        EXPECT_EQ(destination.GetPasses()[0], &material);
        World::Clear();
    }
}

TEST_F(ImageEffectsTest, TheCameraDrawsDepthOnlyWhileTheHazeIsOn) {
    DepthImageEffect& haze = HazedCamera();
    Camera& camera = *haze.GetComponent<Camera>();
    EXPECT_EQ(camera.depthTextureMode, Camera::DepthTextureMode::Depth);
    haze.SetEnabled(false);
    EXPECT_EQ(camera.depthTextureMode, Camera::DepthTextureMode::None);
    // The component is enabled again so that this time it is the inactive object that takes the
    // haze out of use.
    haze.SetEnabled(true);
    camera.GetGameObject().SetActive(false);
    EXPECT_EQ(camera.depthTextureMode, Camera::DepthTextureMode::None);
}

TEST_F(ImageEffectsTest, TheLightDirectionIsTheLightsForwardAxisOrStraightDown) {
    DepthImageEffect& haze = HazedCamera();
    GameObject& sun = GameObject::Create("Sun");
    // From the origin the target is sqrt(2) away, so the forward axis is (1, -1, 0) / 1.4142 =
    // (0.7071, -0.7071, 0).
    sun.transform.LookAt(Vector3(1, -1, 0));
    haze.SetLightDirection(&sun);
    EXPECT_NEAR(haze.lightDirection.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(haze.lightDirection.y, -std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(haze.lightDirection.w, 0);

    haze.SetLightDirection(nullptr);
    EXPECT_EQ(haze.lightDirection, Vector4(0, -1, 0, 0));
}

TEST_F(ImageEffectsTest, TheSunGivesBothMaterialsItsDirectionAndNoSunLeavesThem) {
    const int property = Material::PropertyToId(SunDirectionSetup::kLightDirectionProperty);
    for (const bool hasSun : {true, false}) {
        SCOPED_TRACE(hasSun ? "with a sun" : "without one");
        Material first("DepthHaze"), second("DepthHaze");
        // A value unlike the sun's (0, -0.7071, 0.7071) tells an untouched material from one that
        // was overwritten with zeros. The first material starts without the property and shows
        // whether one gets created.
        second.SetVector(property, Vector4(0, 0, 1, 0));
        SunDirectionSetup& setup = GameObject::Create("Lighting").AddComponent<SunDirectionSetup>();
        setup.materialA = &first;
        setup.materialB = &second;
        if (hasSun) {
            setup.light = &GameObject::Create("Sun");
            setup.light->transform.LookAt(Vector3(0, -1, 1));
        }
        World::Step();

        const Vector4 shining = hasSun ? Vector4(setup.light->transform.Forward(), 0) : Vector4();
        EXPECT_EQ(first.HasProperty(property), hasSun);
        EXPECT_EQ(first.GetVector(property), shining);
        EXPECT_EQ(second.GetVector(property), hasSun ? shining : Vector4(0, 0, 1, 0));
        // The setup points at two materials local to this turn of the loop, so it is removed while
        // they still exist.
        World::Clear();
    }
}

TEST_F(ImageEffectsTest, TheBlurComesAfterTheHazeWithItsOwnSettings) {
    DepthImageEffect& haze = HazedCamera();
    ScreenShaderEffect& blur = haze.GetGameObject().AddComponent<ScreenShaderEffect>();
    blur.topBlur = 0.25f;
    // Only topBlur was set; the 2 expected of blurSize below is the component's own default.
    World::Step();

    haze.OnRenderImage(source, destination);
    RenderTexture blurred;
    blur.OnRenderImage(destination, blurred);
    ASSERT_EQ(blurred.GetPasses().size(), 2u);
    EXPECT_EQ(blurred.GetPasses()[0], haze.GetMaterial());
    EXPECT_EQ(blurred.GetPasses()[1], blur.GetMaterial());
    EXPECT_EQ(blur.GetMaterial()->GetShaderName(), ScreenShaderEffect::kShaderName);
    EXPECT_EQ(blur.GetMaterial()->GetFloat(Material::PropertyToId("topBlur")), 0.25f);
    EXPECT_EQ(blur.GetMaterial()->GetFloat(Material::PropertyToId("blurSize")), 2);
}

}  // namespace
}  // namespace undercut
