#pragma once

#include <span>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace undercut {

class Material;
class RenderTexture;

namespace Graphics {
/// Draws `source` into `destination` through every pass of `material`'s shader.
void Blit(const RenderTexture& source, RenderTexture& destination, const Material& material);
}  // namespace Graphics

/// A camera's picture on its way through the camera's image effects: what the camera drew, and the materials of
/// the passes that have been run over it so far, in order.
class RenderTexture {
public:
    std::span<const Material* const> GetPasses() const { return passes; }

private:
    friend class Camera;
    friend void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material& material);

    std::vector<const Material*> passes;  // Kept by the camera from frame to frame, so it seldom allocates.
};

/// A component of a camera's object that works on the camera's picture after the meshes have been drawn. The
/// camera's effects run in the order of its object's components.
class ImageEffect : public Behaviour {
public:
    /// Every rendered frame while the effect is active and enabled. `destination` starts as a copy of `source`, so
    /// an effect that blits nothing leaves the picture as it was.
    virtual void OnRenderImage(const RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace undercut
