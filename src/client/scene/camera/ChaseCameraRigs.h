#pragma once

#include "client/scene/camera/CameraRig.h"

namespace undercut {

/// Stands high up outside the circuit, on the line from its middle through the focus.
class CameraAngleHelper : public CameraRig {
public:
    void OnActivate() override;
};

/// Hangs above the racing line, a fixed way behind the followed car.
class RaceTrailingCamera : public CameraRig {
public:
    void OnActivate() override { Update(); }

protected:
    void Update() override;
};

}  // namespace undercut
