/*
 * Projects between world and canvas, and draws a frame in two steps: the image effects first build
 * the list of passes in `picture`, then the viewport presents the stage's meshes with that list.
 * Both projections rest on the same screen rectangle and focal length, so they stay inverse to
 * each other for points in front of the camera.
 */
#include "engine/render/Camera.h"

#include "base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Viewport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Visual.h"

namespace undercut {

Camera::Camera() = default;
Camera::~Camera() = default;

Rect Camera::GetScreenRect() const {
    const Visual* visual = screen ? screen->GetVisual() : nullptr;
    const Rect whole = visual ? visual->GetScreenRect() : Rect{0, 0, 1280, 720};
    return {whole.x + viewportRect.x * whole.width, whole.y + viewportRect.y * whole.height,
            viewportRect.width * whole.width, viewportRect.height * whole.height};
}

float Camera::GetAspect() const {
    const Rect rect = GetScreenRect();
    return rect.height > 0 ? rect.width / rect.height : 1;
}

float Camera::GetFocalLength() const {
    // For a height of 720 and a field of view of 60 this is 360 / tan(30°), about 624.
    return GetScreenRect().height / 2 / std::tan(fieldOfView / 2 * Math::Deg2Rad);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 seen = GetTransform().GetRotation().Inverse() * (worldPoint - GetTransform().GetPosition());
    // A point level with the camera has no projection, so it lands on the centre instead of
    // dividing by zero.
    const Vector2 offset = seen.z == 0 ? Vector2::Zero : seen.XY() * (GetFocalLength() / seen.z);
    return Vector3(GetScreenRect().Center() + offset, seen.z);
}

Vector3 Camera::ScreenPointToDirection(Vector2 screenPoint) const {
    return GetTransform().GetRotation() *
           Vector3(screenPoint - GetScreenRect().Center(), GetFocalLength()).Normalized();
}

void Camera::ReleasePicture() {
    viewport.reset();
}

void Camera::Render() {
    if (!stage || !screen || !screen->GetVisual()) return;
    RunImageEffects();
    // `Create` can return null; creation is then tried again at the next frame, after the effects
    // have run.
    if (!viewport) viewport = Viewport::Create(*screen->GetVisual());
    if (viewport) viewport->Present(*this, stage->GetComponentsInChildren<MeshRenderer>(), picture.GetPasses());
}

void Camera::RunImageEffects() {
    picture.passes.clear();
    for (ImageEffect* effect : GetGameObject().GetComponents<ImageEffect>()) {
        if (!effect->IsActiveAndEnabled()) continue;
        effectOutput.passes = picture.passes;
        try {
            effect->OnRenderImage(picture, effectOutput);
        } catch (const std::exception& exception) {
            // The picture goes on without that effect.
            Log::Exception(exception);
            // Skipping the swap drops whatever the failed effect had added, as `picture` still
            // holds the passes from before it.
            continue;
        }
        std::swap(picture.passes, effectOutput.passes);
    }
}

}  // namespace undercut
