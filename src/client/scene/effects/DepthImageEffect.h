#pragma once

#include <array>
#include <memory>

#include "base/Color.h"
#include "base/Matrix4x4.h"
#include "engine/render/ImageEffect.h"

namespace undercut {

class Camera;
class Material;

/// Haze over the camera's picture that thickens with the distance of what each point shows. The shader finds that
/// point from the four corner rays of the camera's view and the depth, so the effect hands it both every frame.
class DepthImageEffect : public ImageEffect {
public:
    static constexpr std::string_view kShaderName = "DepthHaze";

    DepthImageEffect();
    ~DepthImageEffect() override;

    /// Takes the light's forward axis, or straight down when there is no light.
    void SetLightDirection(const GameObject* light);

    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;

    /// Null until `Start`.
    const Material* GetMaterial() const { return material.get(); }
    /// Rows 0 to 3: the rays from the camera to the top-left, top-right, bottom-right and bottom-left corners of the
    /// far plane, in world axes.
    const Matrix4x4& GetFrustumCorners() const { return frustumCorners; }
    Vector4 GetCameraPosition() const { return cameraPosition; }

    // The scene's settings.
    Color hazeColour = Color::White;
    Color glareColour = Color::White;  // Of the haze in the direction of the sun.
    float clearAir = 0;                // Metres before the haze begins.
    float density = 0;                 // Per metre beyond the clear air; 0 for no haze.
    float clearAirPerHeight = 0;       // Metres of clear air more for each metre of the camera's height.
    Vector4 lightDirection{0, -1, 0, 0};
    Vector4 hazeFloor;        // A point at the height of the thickest haze.
    float glareFocus = 1;     // The higher, the closer to the sun the glare stays.
    float glareStrength = 0;  // The share of the glare's colour in the haze straight towards the sun.
    float thinningRate = 0;   // The share of the haze lost per metre above the floor.
    float greatestHaze = 1;   // The share of the haze in the colour of the farthest point.

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum Property {
        HazeColour,
        GlareColour,
        ClearAir,
        Density,
        ClearAirPerHeight,
        LightDirection,
        HazeFloor,
        CameraPosition,
        GlareFocus,
        GlareStrength,
        FrustumCorners,
        ThinningRate,
        GreatestHaze,
        PropertyCount
    };

    void ComputeFrustumCorners();

    std::unique_ptr<Material> material;
    Ref<Camera> camera;
    Vector4 cameraPosition;  // w = 0.
    Matrix4x4 frustumCorners = Matrix4x4::Identity();
    std::array<int, PropertyCount> propertyIds{};
};

}  // namespace undercut
