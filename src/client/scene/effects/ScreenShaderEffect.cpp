/*
 * Draws the camera's picture through one material, copying the blur settings into it at each draw,
 * so that a change to them shows in the next picture.
 */
#include "client/scene/effects/ScreenShaderEffect.h"

#include "engine/render/Material.h"

namespace undercut {

REGISTER_BEHAVIOUR(ScreenShaderEffect);

// Defined here because the `unique_ptr` needs the complete `Material` to delete it.
ScreenShaderEffect::ScreenShaderEffect() = default;
ScreenShaderEffect::~ScreenShaderEffect() = default;

void ScreenShaderEffect::Start() {
    material = std::make_unique<Material>(std::string(kShaderName));
    // `OnRenderImage` relies on this order.
    propertyIds = {Material::PropertyToId("topBlur"), Material::PropertyToId("bottomBlur"),
                   Material::PropertyToId("blurSize")};
}

void ScreenShaderEffect::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    if (!material) return;  // Not started yet.
    material->SetFloat(propertyIds[0], topBlur);
    material->SetFloat(propertyIds[1], bottomBlur);
    material->SetFloat(propertyIds[2], blurSize);
    Graphics::Blit(source, destination, *material);
}

}  // namespace undercut
