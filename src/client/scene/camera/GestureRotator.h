#pragma once

#include "base/RandomUtil.h"
#include "base/Vector.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// Circles its own object round a pivot by dragging, and turns slowly when left alone. Angles are in degrees.
class GestureRotator : public Behaviour {
public:
    void ResetView();

    Vector3 pivot;
    float distance = 1;
    float initialPitch = 35;
    float initialYaw = 0;
    FloatRange pitchLimits{1, 1};
    Vector2 dragSensitivity{1, 1};
    float idleTurnSpeed = 1;  // Per second.

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    float yaw = 0;
    float pitch = 0;
    Vector2 velocity;  // Of yaw and pitch, per frame.
};

}  // namespace undercut
