/*
 * Turns drags into a speed of yaw and pitch, which Update applies, clamps and damps before the
 * next frame. Enabling it again returns it to the initial view at rest.
 */
#include "client/scene/camera/GestureRotator.h"

#include "base/Time.h"
#include "engine/scene/Transform.h"
#include "input/GestureEventHub.h"

namespace undercut {

void GestureRotator::OnEnable() {
    ResetView();
}

void GestureRotator::ResetView() {
    yaw = initialYaw;
    pitch = initialPitch;
    velocity = {};
}

void GestureRotator::Start() {
    // Connected once and not per enabling, so the handler itself has to ignore drags while the
    // object is inactive.
    GestureEventHub::onDragging.Connect(*this, [this](const DragInfo& drag) {
        if (IsActiveAndEnabled()) velocity = Vector2::Scale(drag.delta, dragSensitivity);
    });
}

void GestureRotator::Update() {
    constexpr float kStill = 0.001f;
    // The idle turn sets in only once the drag's inertia has all but died out.
    yaw += velocity.x + (std::abs(velocity.x) < kStill ? idleTurnSpeed * Time::DeltaTime() : 0);
    pitch = Math::Clamp(pitch - velocity.y, pitchLimits.min, pitchLimits.max);
    GetTransform().SetPosition(pivot + Quaternion::Euler(0, yaw, pitch) * Vector3::Right * distance);
    GetTransform().LookAt(pivot);
    velocity *= 1 - 3 * Time::DeltaTime();
}

}  // namespace undercut
