#pragma once

#include <memory>
#include <span>

namespace undercut {

class Camera;
class Material;
class MeshRenderer;
class Visual;

/// A 3D picture that fills an item, implemented by the back end.
class Viewport {
public:
    /// Null where the window cannot draw in 3D.
    static std::unique_ptr<Viewport> Create(Visual& screen);
    virtual ~Viewport() = default;

    /// Inactive renderers are listed too, so that their meshes stay loaded. `passes` are the materials that the
    /// camera's image effects have blitted the picture through, in order.
    virtual void Present(const Camera& camera, std::span<MeshRenderer* const> renderers,
                         std::span<const Material* const> passes) = 0;
};

}  // namespace undercut
