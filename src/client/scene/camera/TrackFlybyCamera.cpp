/*
 * Moves the pose between neighbouring fly-by cameras, one timed leg after another. Update eases
 * along the current leg, and when that ends the next frame sets off for the following camera.
 * Activation can redirect the tour, but the list must have been filled by OnTrackSetUp first;
 * until then both do nothing.
 */
#include "client/scene/camera/TrackFlybyCamera.h"

#include "base/Time.h"
#include "client/scene/camera/RaceCameraDirector.h"

namespace undercut {

void TrackFlybyCamera::OnTrackSetUp(const TrackCameraSetup& setup) {
    cameras = setup.flybyCameras;
    moveDuration = setup.flybyDuration;
    lookAtFocus = false;
    moving = false;
    currentCamera = previousCamera = 0;
    pose = cameras.at(0);
}

void TrackFlybyCamera::OnActivate() {
    constexpr float kSwitchMargin = 300;  // Metres.
    if (cameras.empty()) return;
    const auto distanceOf = [&](int index) {
        return Vector3::Distance(cameras[index].position, director->GetFocusPosition());
    };
    int nearest = 0;
    for (int i = 1; i < std::ssize(cameras); ++i) {
        if (distanceOf(i) < distanceOf(nearest)) nearest = i;
    }
    // The margin keeps the tour on its way when little would be gained: with the current camera
    // 900 off and the nearest 700, the gain of 200 is too small to switch.
    if (distanceOf(currentCamera) - distanceOf(nearest) > kSwitchMargin) SetCamera(nearest);
}

void TrackFlybyCamera::SetCamera(int index) {
    previousCamera = currentCamera;
    currentCamera = index;
    elapsed = 0;
    moving = true;
}

void TrackFlybyCamera::Update() {
    if (cameras.empty()) return;
    // The remainder leads from the last camera back to the first. This frame only starts the leg,
    // and the pose stays where it is until the next.
    if (!moving) return SetCamera((currentCamera + 1) % static_cast<int>(cameras.size()));

    elapsed += Time::DeltaTime();
    const float t = Math::SmoothStep(0, 1, elapsed / moveDuration);
    const CameraPose& from = cameras.at(previousCamera);
    const CameraPose& to = cameras.at(currentCamera);
    pose = {Vector3::Lerp(from.position, to.position, t), Quaternion::Slerp(from.rotation, to.rotation, t),
            Math::Lerp(from.fieldOfView, to.fieldOfView, t)};
    // The leg ends once the eased share reaches 1, which leaves the pose exactly on the target
    // camera.
    moving = t < 1;
}

}  // namespace undercut
