#pragma once

#include <memory>

#include "engine/render/Environment.h"
#include "engine/render/ImageEffect.h"

namespace undercut {

class Viewport;

/// Looks along its object's forward axis at the meshes under `stage`, and draws them into the item `screen`, through
/// the image effects of its object. While it is disabled the last picture stays. Without OpenGL nothing is drawn, but
/// projection and the image effects still work.
class Camera : public Behaviour {
public:
    /// What the camera draws besides the picture, for effects that read it.
    enum class DepthTextureMode { None = 0, Depth = 1 };

    Camera();
    ~Camera() override;

    /// x and y in canvas units; z is the distance in front of the camera, and not above 0 for a point behind it.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    /// The unit direction in which the camera sees a screen point.
    Vector3 ScreenPointToDirection(Vector2 screenPoint) const;
    /// The part of the screen's rectangle that `viewportRect` picks, or of the canvas as designed when there is none.
    Rect GetScreenRect() const;
    /// Width over height of the picture.
    float GetAspect() const;
    /// Lets go of the picture and of all that the back end holds to draw it: the meshes' copies and the picture's
    /// buffers. The next frame that draws sets them up again.
    void ReleasePicture();

    Ref<GameObject> stage;
    Ref<GameObject> screen;
    /// Where in `screen` the picture lies, in shares of its width and height from its bottom-left corner.
    Rect viewportRect{0, 0, 1, 1};
    float fieldOfView = 60;  // Vertical, in degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    Environment environment;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

protected:
    void Render() override;

private:
    /// Canvas units across something one metre wide and one metre away.
    float GetFocalLength() const;
    /// Leaves the passes of the frame in `picture`.
    void RunImageEffects();

    std::unique_ptr<Viewport> viewport;
    RenderTexture picture;
    RenderTexture effectOutput;
};

}  // namespace undercut
