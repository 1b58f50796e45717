#pragma once

#include <array>
#include <memory>

#include "engine/render/ImageEffect.h"

namespace undercut {

class Material;

/// Blurs the top and bottom of the camera's picture, which makes a landscape look like a model.
class ScreenShaderEffect : public ImageEffect {
public:
    static constexpr std::string_view kShaderName = "ModelBlur";

    ScreenShaderEffect();
    ~ScreenShaderEffect() override;

    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;
    /// Null until `Start`.
    const Material* GetMaterial() const { return material.get(); }

    // The shares of the picture's height that are blurred; 0 for none.
    float topBlur = 0;
    float bottomBlur = 0;
    float blurSize = 2;  // In canvas units.

protected:
    void Start() override;

private:
    std::array<int, 3> propertyIds{};  // Of the three settings, in order.
    std::unique_ptr<Material> material;
};

}  // namespace undercut
