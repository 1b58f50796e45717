#pragma once

#include <optional>

#include "base/Quaternion.h"
#include "base/Vector.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// A body moved by the physics step: a requested move waits for the next fixed step, which carries it out.
class Rigidbody : public Behaviour {
public:
    void MovePosition(Vector3 position) { movedPosition = position; }
    void MoveRotation(Quaternion rotation) { movedRotation = rotation; }

    // The moves asked for since the last fixed step, in world space.
    std::optional<Vector3> movedPosition;
    std::optional<Quaternion> movedRotation;

protected:
    void FixedUpdate() override;
};

}  // namespace undercut
