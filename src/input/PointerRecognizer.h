#pragma once

#include <cstdint>
#include <vector>

#include "base/Vector.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// One press of a finger or of a mouse button.
struct Pointer {
    /// A finger still counts as down in the frame that reports its lifting.
    bool IsDown() const;
    Vector2 GetPosition() const;

    int id = 0;
    bool isMouse = false;
    std::int64_t firstFrame = 0;
};

/// A recognizer that follows each press with a coroutine of its own.
class PointerRecognizer : public Behaviour {
protected:
    /// The presses that nothing follows yet. The mouse is read only while there is no touch, and its left button never,
    /// since that is also a touch.
    std::vector<Pointer> FindNewPointers() const;
    void Follow(Pointer pointer, Coroutine tracker);

private:
    struct Followed {
        Pointer pointer;
        Ref<RunningCoroutine> tracker;  // Null once it has ended.
    };

    std::vector<Followed> followed;
};

}  // namespace undercut
