#pragma once

#include "base/Vector.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// Whether the scenery moves in this frame. It moves ten times a second, all of it in the same frames: that still
/// reads as motion, and the 3D view, which is dear to draw in software rendering, is drawn again only then.
bool IsSceneryStep();

/// Turns its object on the spot, also while the game is paused.
class Spinner : public Behaviour {
public:
    float degreesPerSecond = 0;
    Vector3 axis = Vector3::Up;

protected:
    void Update() override;

private:
    float pendingSeconds = 0;  // Not yet turned through.
};

/// Carries its object round another, about the vertical.
class OrbitAroundTarget : public Behaviour {
public:
    Ref<GameObject> target;
    float speed = 100;  // Degrees a second.

protected:
    void Update() override;

private:
    float pendingSeconds = 0;
};

}  // namespace undercut
