/*
 * Keeps yaw, pitch and distance as the state of an orbit, and derives the pose from them in each
 * frame. The overview rig reuses this and replaces only the anchor, the starting side and the
 * range of distances. OnTrackSetUp has to come before activation, as it supplies the front yaw and
 * the overview's range.
 */
#include "client/scene/camera/OrbitCameraRig.h"

#include <cmath>

#include "client/scene/camera/RaceCameraDirector.h"
#include "model/game/GameClock.h"

namespace undercut {

void OrbitCameraRig::OnActivate() {
    pitch = pitchRange.Lerp(0.5f);
    distance = distanceRange.Lerp(0.5f);
    yaw = GetStartYaw();
    lookAtFocus = false;
    Update();
}

void OrbitCameraRig::OnTrackSetUp(const TrackCameraSetup& setup) {
    // Yaw points from the anchor to the camera, the opposite of where the camera looks, hence the
    // half turn here and again in Update. A camera looking at 0 degrees stands at 180.
    frontYaw = (setup.orbitCamera.rotation.EulerAngles().y + 180) * Math::Deg2Rad;
}

float OrbitCameraRig::GetStartYaw() const {
    const Vector3 offset = GetFocusOffset();
    return offset == Vector3::Zero ? frontYaw : std::atan2(offset.x, offset.z);
}

void OrbitCameraRig::Update() {
    distance = Math::Clamp(distance + zoomVelocity, distanceRange.min, distanceRange.max);
    pitch = Math::Clamp(pitch + pitchVelocity, pitchRange.min, pitchRange.max);
    yaw += yawVelocity;
    Damp();

    // The rotation must be set before GetAnchor is called, because the overview's anchor is
    // shifted along the axes of this new rotation.
    pose.rotation = Quaternion::Euler(pitch, yaw * Math::Rad2Deg + 180, 0);
    pose.position = GetAnchor() - pose.rotation * Vector3::Forward * distance;
}

Vector3 OrbitCameraRig::GetAnchor() const {
    return director->GetFocusPoint();
}

void OverviewCameraRig::OnActivate() {
    // Set first, because the base's OnActivate already runs the overriding Update, which would
    // otherwise lean from a stale point.
    leanPoint = director->GetFocusPoint();
    OrbitCameraRig::OnActivate();
}

void OverviewCameraRig::Update() {
    constexpr float kTrailSeconds = 4;  // Real ones: the time in which the lean covers two thirds of its way.
    // The exponential makes the drift independent of the frame rate: a step of 1/60 second covers
    // about 0.4% of the remaining way.
    const float share = 1 - std::exp(-GameClock::GetClampedUnscaledDelta() / kTrailSeconds);
    leanPoint = Vector3::Lerp(leanPoint, director->GetFocusPoint(), share);
    OrbitCameraRig::Update();
}

void OverviewCameraRig::OnTrackSetUp(const TrackCameraSetup& setup) {
    OrbitCameraRig::OnTrackSetUp(setup);
    distanceRange = {setup.extent * 0.8f, setup.extent * 2.3f};
}

Vector3 OverviewCameraRig::GetAnchor() const {
    constexpr float kLean = 0.06f;
    const Vector3 centre = Vector3::Lerp(director->GetTrackCentre(), leanPoint, kLean);
    // The running order and the cars' panels cover the left and the bottom of the picture.
    constexpr Vector3 kClearOfPanels{-0.085f, -0.04f, 0};  // Shares of the distance.
    // Moving the anchor left and down moves the circuit right and up in the picture. At a distance
    // of 1000 the shifts are 85 and 40, so their share of the picture stays the same at any zoom.
    return centre + pose.rotation * kClearOfPanels * distance;
}

}  // namespace undercut
