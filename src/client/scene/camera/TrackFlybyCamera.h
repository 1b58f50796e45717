#pragma once

#include "client/scene/camera/CameraRig.h"

namespace undercut {

/// Drifts from one of the circuit's fly-by cameras to the next, round and round.
class TrackFlybyCamera : public CameraRig {
public:
    void OnTrackSetUp(const TrackCameraSetup& setup) override;
    /// Heads for the camera nearest to the focus, when that is much nearer than the current one.
    void OnActivate() override;
    void SetCamera(int index);

protected:
    void Update() override;

private:
    std::vector<CameraPose> cameras;
    float moveDuration = 60;  // Seconds.
    float elapsed = 0;
    bool moving = false;
    int currentCamera = 0;
    int previousCamera = 0;
};

}  // namespace undercut
