/*
 * Works out how far and how high a rig must stand, ties rigs to their director, and turns gestures
 * into speeds for the steerable ones. The drag and pinch handlers leave the pose alone: they write
 * yaw, pitch and zoom speeds, which a derived rig's Update adds to its own state before it calls
 * Damp. Motion therefore runs on and fades after the last gesture. The handlers are connected only
 * between OnEnable and OnDisable, so a rig that is switched off gathers no speed.
 */
#include "client/scene/camera/CameraRig.h"

#include "client/scene/camera/RaceCameraDirector.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "input/GestureEventHub.h"
#include "model/game/GameClock.h"

namespace undercut {

CameraRig::Standoff CameraRig::FitAngle(float angle, float minDistance, float minHeight) {
    // The slope is a divisor, so the angle must lie between 0 and 90 degrees. At 50 degrees it is
    // about 1.19, and a height of 300 needs a distance of 252: a minimum distance of 100 gives 252
    // and 300, while one of 500 gives 500 and 596.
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

void SteerableCameraRig::OnEnable() {
    GestureEventHub::onDragStart.Connect(*this, &SteerableCameraRig::OnDragStart);
    GestureEventHub::onDragging.Connect(*this, &SteerableCameraRig::OnDrag);
    GestureEventHub::onPinch.Connect(*this, &SteerableCameraRig::OnPinch);
}

void SteerableCameraRig::OnDisable() {
    GestureEventHub::onDragStart.Disconnect(*this);
    GestureEventHub::onDragging.Disconnect(*this);
    GestureEventHub::onPinch.Disconnect(*this);
}

void SteerableCameraRig::OnDragStart(const DragInfo& drag) {
    // The drag is reported once it has left the dead zone round the press, so it began where it was pressed.
    const Vector2 pressedAt = drag.position - drag.delta;
    dragBeganOffView = !director->GetCamera().GetScreenRect().Contains(pressedAt) || Input::IsOverUi(pressedAt);
}

void SteerableCameraRig::OnDrag(const DragInfo& drag) {
    if (!inputEnabled || dragBeganOffView || Input::IsPointerOverUi()) return;
    // For a drag right across the screen.
    constexpr float kPitchDegrees = -144, kYawDegrees = 538;
    const Rect screen = director->GetCamera().GetScreenRect();
    // The speed is replaced, not added to, so the view keeps up with the finger. A drag over a
    // tenth of the height gives 0.1 * -144 = -14.4 degrees, whatever the resolution.
    pitchVelocity = drag.delta.y * kPitchDegrees / screen.height;
    yawVelocity = drag.delta.x * kYawDegrees * Math::Deg2Rad / screen.width;
}

void SteerableCameraRig::OnPinch(const PinchInfo& pinch) {
    constexpr float kZoomFactor = 10;
    // The wheel reports where the pointer is; over the bars beside the view it zooms nothing.
    const Rect view = director->GetCamera().GetScreenRect();
    if (!inputEnabled || !view.Contains(pinch.firstPosition) || !view.Contains(pinch.secondPosition)) return;
    zoomVelocity += pinch.distanceDelta * kZoomFactor * GameClock::GetClampedUnscaledDelta();
}

void SteerableCameraRig::Damp() {
    const float seconds = GameClock::GetClampedUnscaledDelta();
    // At 60 frames a second yaw and zoom keep 95% of their speed each frame and pitch only 83%, so
    // tilting stops much sooner.
    yawVelocity *= 1 - 3 * seconds;
    pitchVelocity *= 1 - 10 * seconds;
    zoomVelocity *= 1 - 3 * seconds;
}

}  // namespace undercut
