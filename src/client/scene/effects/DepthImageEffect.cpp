/*
 * Draws haze over the camera's finished picture by means of a material that is fed afresh for each
 * image. Awake finds the camera, enabling asks it for a depth texture, and Start creates the
 * material and looks up its property ids. For each image OnRenderImage works out the rays through
 * the corners of the view, writes the settings and blits the source through the material. The
 * light's direction is kept between images and changes only through SetLightDirection.
 */
#include "client/scene/effects/DepthImageEffect.h"

#include <initializer_list>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace undercut {
namespace {

// By property, as the haze's shader names them.
constexpr std::array<std::string_view, 13> kPropertyNames{
    "hazeColour",     "glareColour",  "clearAir",       "density",    "clearAirPerHeight",
    "lightDirection", "hazeFloor",    "cameraPosition", "glareFocus", "glareStrength",
    "frustumCorners", "thinningRate", "greatestHaze"};

// Fills the first three columns and clears the fourth, as a row holds a ray and not a point.
void SetRow(Matrix4x4& matrix, int row, Vector3 values) {
    for (int column = 0; column < 3; ++column) matrix(row, column) = values[column];
    matrix(row, 3) = 0;
}

}  // namespace

REGISTER_BEHAVIOUR(DepthImageEffect);

// Defaulted here, where Material is a complete type, which a std::unique_ptr needs in order to
// destroy it.
DepthImageEffect::DepthImageEffect() = default;
DepthImageEffect::~DepthImageEffect() = default;

void DepthImageEffect::Awake() {
    camera = GetComponent<Camera>();
}

void DepthImageEffect::OnEnable() {
    camera->depthTextureMode = Camera::DepthTextureMode::Depth;
}

void DepthImageEffect::OnDisable() {
    // Unlike OnEnable, this allows for there being no camera.
    if (camera) camera->depthTextureMode = Camera::DepthTextureMode::None;
}

void DepthImageEffect::Start() {
    // This checks only the number of names. Their order must also match the Property enumeration,
    // because the loop below pairs them by index, and a swapped pair would send values to the
    // wrong property.
    static_assert(kPropertyNames.size() == PropertyCount);
    material = std::make_unique<Material>(std::string(kShaderName));
    // Looked up once, so that drawing an image needs no search by name.
    for (int property = 0; property < PropertyCount; ++property)
        propertyIds[static_cast<std::size_t>(property)] =
            Material::PropertyToId(kPropertyNames[static_cast<std::size_t>(property)]);
}

void DepthImageEffect::SetLightDirection(const GameObject* light) {
    // Without a light the direction is straight down. A w of 0 marks a direction, which has no
    // position.
    lightDirection = Vector4(light ? light->transform.Forward() : Vector3(0, -1, 0), 0);
}

void DepthImageEffect::ComputeFrustumCorners() {
    const Transform& cameraTransform = camera->GetTransform();
    const float near = camera->nearClip, far = camera->farClip;
    // Half the picture's height at a distance of 1. The field of view is the vertical one, so only
    // the sideways vector is multiplied by the aspect. At 38 degrees this is 0.344, which makes
    // 13.8 on a near plane at 40.
    const float t = std::tan(camera->fieldOfView * 0.5f * Math::Deg2Rad);
    const Vector3 toRight = cameraTransform.Right() * near * t * camera->GetAspect();
    const Vector3 toTop = cameraTransform.Up() * near * t;
    const Vector3 ahead = cameraTransform.Forward() * near;

    // Each ray runs to the far plane, so the shader scales it by the depth as a share of the far distance.
    const Vector3 topLeft = ahead - toRight + toTop;
    // The four corner vectors are equally long, so one length serves for all. Normalising and then
    // scaling multiplies each by far / near, which is 300 for planes at 40 and 12000, and so
    // carries it from the near plane's corner to the far plane's.
    const float scale = topLeft.Magnitude() * far / near;
    // The rows run clockwise from the top left, and the shader depends on this order to match rays
    // to corners.
    SetRow(frustumCorners, 0, topLeft.Normalized() * scale);
    SetRow(frustumCorners, 1, (ahead + toRight + toTop).Normalized() * scale);
    SetRow(frustumCorners, 2, (ahead + toRight - toTop).Normalized() * scale);
    SetRow(frustumCorners, 3, (ahead - toRight - toTop).Normalized() * scale);
    cameraPosition = Vector4(cameraTransform.GetPosition(), 0);
}

void DepthImageEffect::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    if (!material) return;  // Not started yet.
    // Must come before the writes below, as it refreshes both the corner rays and the camera
    // position that they pass on.
    ComputeFrustumCorners();
    const auto id = [this](Property property) { return propertyIds[static_cast<std::size_t>(property)]; };
    using FloatWrite = std::pair<Property, float>;
    for (const auto& [property, value] : std::initializer_list<FloatWrite>{{GreatestHaze, greatestHaze},
                                                                           {ThinningRate, thinningRate},
                                                                           {GlareStrength, glareStrength},
                                                                           {ClearAirPerHeight, clearAirPerHeight},
                                                                           {GlareFocus, glareFocus},
                                                                           {ClearAir, clearAir},
                                                                           {Density, density}})
        material->SetFloat(id(property), value);
    material->SetVector(id(CameraPosition), cameraPosition);
    material->SetMatrix(id(FrustumCorners), frustumCorners);
    material->SetColor(id(HazeColour), hazeColour);
    material->SetColor(id(GlareColour), glareColour);
    material->SetVector(id(LightDirection), lightDirection);
    material->SetVector(id(HazeFloor), hazeFloor);
    Graphics::Blit(source, destination, *material);
}

}  // namespace undercut
