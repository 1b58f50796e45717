#pragma once

#include "base/Vector.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// A developer's aid: once started, it notes which way its object faces and writes that to the developer console.
/// The console's `probe` command puts one on the race camera.
class DirectionProbe : public Behaviour {
public:
    /// The object's forward axis in world space, as a direction (w = 0); zero until the probe has started.
    Vector4 GetDirection() const { return direction; }

protected:
    void Start() override;

private:
    Vector4 direction;
};

}  // namespace undercut
