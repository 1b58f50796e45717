#pragma once

#include "base/Vector.h"

namespace undercut {

class Archive;

/// A car's place and driving direction in the track scene.
class CarTransformState {
public:
    const Vector3& GetPosition() const { return position; }
    const Vector3& GetForward() const { return forward; }
    /// Cross(forward, up), which in the left-handed world is to the left of the driving direction once the car has
    /// been turned; (1, 0, 0) before.
    const Vector3& GetSide() const { return side; }

    void SetPosition(const Vector3& newPosition) { position = newPosition; }
    /// The direction need not be of unit length, but must be clearly longer than zero.
    void SetForward(const Vector3& direction);

    void Serialise(Archive& archive);

private:
    Vector3 position;
    Vector3 forward{0, 0, 1};
    Vector3 side{1, 0, 0};
};

}  // namespace undercut
