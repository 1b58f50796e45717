#include "client/scene/camera/CameraRig.h"

#include "client/scene/camera/RaceCameraDirector.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "model/game/GameClock.h"

namespace undercut {

CameraRig::Standoff CameraRig::FitAngle(float angle, float minDistance, float minHeight) {
    const float slope = std::tan(angle);
    if (minHeight / slope < minDistance) return {minDistance, slope * minDistance};
    return {minHeight / slope, minHeight};
}

void CameraRig::Initialise(RaceCameraDirector& owner) {
    director = &owner;
    SetEnabled(false);
}

Vector3 CameraRig::GetFocusOffset() const {
    const Vector3 offset = director->GetFocusPosition() - director->GetTrackCentre();
    return {offset.x, 0, offset.z};
}

void SteerableCameraRig::OnDrag(Vector2 delta) {
    if (!inputEnabled || Input::IsPointerOverUi()) return;
    // For a drag right across the screen.
    constexpr float kPitchDegrees = -144, kYawDegrees = 538;
    const Rect screen = director->GetCamera().GetScreenRect();
    pitchVelocity = delta.y * kPitchDegrees / screen.height;
    yawVelocity = delta.x * kYawDegrees * Math::Deg2Rad / screen.width;
}

void SteerableCameraRig::OnPinch(float delta) {
    constexpr float kZoomFactor = 10;
    if (inputEnabled) zoomVelocity += delta * kZoomFactor * GameClock::GetClampedUnscaledDelta();
}

void SteerableCameraRig::Damp() {
    const float seconds = GameClock::GetClampedUnscaledDelta();
    yawVelocity *= 1 - 3 * seconds;
    pitchVelocity *= 1 - 10 * seconds;
    zoomVelocity *= 1 - 3 * seconds;
}

}  // namespace undercut
