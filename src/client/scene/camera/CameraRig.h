#pragma once

#include "client/scene/camera/TrackCameraSetup.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

class RaceCameraDirector;
struct DragInfo;
struct PinchInfo;

/// One way of placing the race camera. A rig only asks for a pose, and runs only while it is the director's mode.
class CameraRig : public Behaviour {
public:
    struct Standoff {
        float distance = 0;
        float height = 0;
    };

    /// The nearest place at an angle (in radians) above the ground that is at least so far and so high.
    static Standoff FitAngle(float angle, float minDistance, float minHeight);

    void Initialise(RaceCameraDirector& owner);
    virtual void OnActivate() {}
    virtual void OnTrackSetUp(const TrackCameraSetup&) {}

    CameraPose pose;
    bool lookAtFocus = true;  // The director aims the camera itself, and ignores the pose's rotation.

protected:
    /// From the middle of the circuit to the focus, on the ground.
    Vector3 GetFocusOffset() const;

    Ref<RaceCameraDirector> director;
};

/// A rig that the player turns by dragging and zooms by pinching, with inertia.
class SteerableCameraRig : public CameraRig {
public:
    bool inputEnabled = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Slows the three speeds by one frame's worth.
    void Damp();

    // Per frame.
    float yawVelocity = 0;    // Radians.
    float pitchVelocity = 0;  // Degrees.
    float zoomVelocity = 0;

private:
    void OnDragStart(const DragInfo& drag);
    void OnDrag(const DragInfo& drag);
    void OnPinch(const PinchInfo& pinch);

    // A drag begun on a panel or in the bars beside the view belongs there, wherever it goes.
    bool dragBeganOffView = false;
};

}  // namespace undercut
