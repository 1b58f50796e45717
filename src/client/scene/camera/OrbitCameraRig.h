#pragma once

#include "base/RandomUtil.h"
#include "client/scene/camera/CameraRig.h"

namespace undercut {

/// Circles the followed car.
class OrbitCameraRig : public SteerableCameraRig {
public:
    /// Starts half-way through both ranges, on the outside of the circuit.
    void OnActivate() override;
    void OnTrackSetUp(const TrackCameraSetup& setup) override;

    FloatRange pitchRange{35, 50};  // Degrees.
    FloatRange distanceRange{800, 900};

protected:
    void Update() override;
    /// The point that it circles.
    virtual Vector3 GetAnchor() const;
    /// The direction from the anchor in which it starts, in radians.
    virtual float GetStartYaw() const;

    float frontYaw = 0;  // From the main grandstand's side.

    float distance = 0;

private:
    float yaw = 0;  // Radians.
    float pitch = 0;
};

/// Stands far enough back to show the whole circuit, and only leans towards the followed car, which at the fastest
/// game speed laps too quickly to chase. The lean drifts after the car over seconds, so that the picture stays still
/// enough to be drawn again only now and then.
class OverviewCameraRig : public OrbitCameraRig {
public:
    void OnActivate() override;
    void OnTrackSetUp(const TrackCameraSetup& setup) override;

protected:
    void Update() override;
    Vector3 GetAnchor() const override;
    float GetStartYaw() const override { return frontYaw; }

private:
    Vector3 leanPoint;  // Trails the focus.
};

}  // namespace undercut
