#pragma once

#include <vector>

#include "base/Quaternion.h"

namespace undercut {

struct CameraPose {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;
};

/// The camera positions that suit one circuit.
struct TrackCameraSetup {
    /// Frames a circuit whose outline lies in `bounds` (x and z). Its main straight runs through the origin.
    static TrackCameraSetup ForCircuit(Rect bounds);

    Vector3 focusPoint;
    float extent = 0;        // Metres across the circuit, at its widest.
    CameraPose orbitCamera;  // It must look downwards.
    float flybyDuration = 30;
    std::vector<CameraPose> flybyCameras;
};

}  // namespace undercut
