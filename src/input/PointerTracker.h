#pragma once

#include "engine/scene/Behaviour.h"

namespace undercut {

/// Passes the raw state of every touch, or else of the two main mouse buttons, to the hub each frame.
class PointerTracker : public Behaviour {
protected:
    void Update() override;
};

}  // namespace undercut
