/*
 * Derives a circuit's orbit and fly-by poses from its bounding rectangle alone, each by choosing a
 * target and stepping back from it. Distances are mostly shares of the extent, so large and small
 * circuits fill the picture alike.
 */
#include "client/scene/camera/TrackCameraSetup.h"

#include <algorithm>

namespace undercut {
namespace {

CameraPose PoseLookingAt(Vector3 target, float yaw, float pitch, float distance) {
    constexpr float kFieldOfView = 38;
    const Quaternion rotation = Quaternion::Euler(pitch, yaw, 0);
    // Stepping back along the view direction keeps the target in the middle of the picture at any
    // distance.
    return {target - rotation * Vector3::Forward * distance, rotation, kFieldOfView};
}

}  // namespace

TrackCameraSetup TrackCameraSetup::ForCircuit(Rect bounds) {
    TrackCameraSetup setup;
    setup.focusPoint = {bounds.Center().x, 0, bounds.Center().y};
    // A circuit 1000 wide and 800 deep counts as 1120, since its depth decides.
    setup.extent = std::max(bounds.width, bounds.height * 1.4f);  // The picture is wider than it is deep.

    // Every view starts from the grandstand's side of the main straight.
    const float front = setup.focusPoint.z >= 0 ? 0.0f : 180.0f;
    // A fifth of the way from the origin, where the main straight runs, to the middle, so the
    // first fly-by view stays close to the straight.
    const Vector3 pits = setup.focusPoint * 0.2f;
    setup.orbitCamera = PoseLookingAt(setup.focusPoint, front, 42, setup.extent * 1.2f);
    setup.flybyDuration = 24;
    setup.flybyCameras = {PoseLookingAt(pits, front - 35, 14, 720),
                          PoseLookingAt(setup.focusPoint * 0.6f, front + 20, 20, setup.extent * 0.75f),
                          PoseLookingAt(setup.focusPoint, front + 70, 30, setup.extent * 0.95f),
                          PoseLookingAt(setup.focusPoint, front - 10, 36, setup.extent * 1.05f)};
    return setup;
}

}  // namespace undercut
