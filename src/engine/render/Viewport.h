#pragma once

#include <memory>
#include <span>

namespace undercut {

class Camera;
class MeshRenderer;
class Visual;

/// A 3D picture that fills an item, implemented by the back end.
class Viewport {
public:
    /// Null where the window cannot draw in 3D.
    static std::unique_ptr<Viewport> Create(Visual& screen);
    virtual ~Viewport() = default;

    /// Inactive renderers are listed too, so that their meshes stay loaded.
    virtual void Present(const Camera& camera, std::span<MeshRenderer* const> renderers) = 0;
};

}  // namespace undercut
