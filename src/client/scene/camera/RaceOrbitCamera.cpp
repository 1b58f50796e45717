/*
 * Reduces the circuit's orbit camera to a point on the ground and an offset from it, then circles
 * that point. Activation turns the offset back into angles and drops earlier zoom and tilt, so
 * each visit starts from the circuit's own view.
 */
#include "client/scene/camera/RaceOrbitCamera.h"

namespace undercut {

void RaceOrbitCamera::OnTrackSetUp(const TrackCameraSetup& setup) {
    pose = setup.orbitCamera;
    const Vector3 forward = pose.rotation * Vector3::Forward;
    // Follows the line of sight down to height 0. From 370 up with a forward.y of -0.5 that is 740
    // along; a level view would divide by zero.
    centre = pose.position + forward * (-pose.position.y / forward.y);
    startOffset = pose.position - centre;
}

void RaceOrbitCamera::OnActivate() {
    lookAtFocus = false;
    zoom = 1;
    pitchOffset = 0;
    yaw = std::atan2(startOffset.x, startOffset.z);
    basePitch = std::atan2(startOffset.y, startOffset.XZ().Magnitude());
    Update();
}

void RaceOrbitCamera::Update() {
    // The limits are relative to the circuit's own view: with a base pitch of 42 degrees the
    // player can tilt between 32 and 47.
    constexpr float kZoomMin = 0.9f, kZoomMax = 1.1f, kPitchMin = -10, kPitchMax = 5;
    zoom = Math::Clamp(zoom + zoomVelocity, kZoomMin, kZoomMax);
    pitchOffset = Math::Clamp(pitchOffset + pitchVelocity, kPitchMin, kPitchMax);
    yaw += yawVelocity;
    Damp();

    const float pitch = basePitch + pitchOffset * Math::Deg2Rad;
    const Vector3 outward{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    pose.position = centre + outward * (startOffset.Magnitude() * zoom);
    pose.rotation = Quaternion::LookRotation(-outward);
}

}  // namespace undercut
