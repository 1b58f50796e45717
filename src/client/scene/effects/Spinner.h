#pragma once

#include "base/Vector.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// Turns its object on the spot, also while the game is paused.
class Spinner : public Behaviour {
public:
    float degreesPerSecond = 0;
    Vector3 axis = Vector3::Up;

protected:
    void Update() override;
};

/// Carries its object round another, about the vertical.
class OrbitAroundTarget : public Behaviour {
public:
    Ref<GameObject> target;
    float speed = 100;  // Degrees a second.

protected:
    void Update() override;
};

}  // namespace undercut
