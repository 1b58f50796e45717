#pragma once

#include "client/scene/camera/CameraRig.h"

namespace undercut {

/// Circles the point of the ground that the circuit's orbit camera looks at.
class RaceOrbitCamera : public SteerableCameraRig {
public:
    void OnTrackSetUp(const TrackCameraSetup& setup) override;
    void OnActivate() override;

protected:
    void Update() override;

private:
    Vector3 centre;
    Vector3 startOffset;
    float zoom = 1;
    float yaw = 0;          // Radians from +z towards +x.
    float basePitch = 0;    // Radians.
    float pitchOffset = 0;  // Degrees.
};

}  // namespace undercut
