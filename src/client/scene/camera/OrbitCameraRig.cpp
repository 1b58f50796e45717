#include "client/scene/camera/OrbitCameraRig.h"

#include "client/scene/camera/RaceCameraDirector.h"

namespace undercut {

void OrbitCameraRig::OnActivate() {
    pitch = pitchRange.Lerp(0.5f);
    distance = distanceRange.Lerp(0.5f);
    yaw = Vector3::Angle(GetFocusOffset(), Vector3::Forward) * Math::Deg2Rad;
    lookAtFocus = false;
    Update();
}

void OrbitCameraRig::Update() {
    distance = Math::Clamp(distance + zoomVelocity, distanceRange.min, distanceRange.max);
    pitch = Math::Clamp(pitch + pitchVelocity, pitchRange.min, pitchRange.max);
    yaw += yawVelocity;
    Damp();

    pose.rotation = Quaternion::Euler(pitch, yaw * Math::Rad2Deg + 180, 0);
    pose.position = GetAnchor() - pose.rotation * Vector3::Forward * distance;
}

Vector3 OrbitCameraRig::GetAnchor() const {
    return director->GetFocusPoint();
}

void OverviewCameraRig::OnTrackSetUp(const TrackCameraSetup& setup) {
    distanceRange = {setup.extent * 0.8f, setup.extent * 1.6f};
}

Vector3 OverviewCameraRig::GetAnchor() const {
    constexpr float kLean = 0.2f;
    return Vector3::Lerp(director->GetTrackCentre(), director->GetFocusPoint(), kLean);
}

}  // namespace undercut
