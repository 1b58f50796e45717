#pragma once

#include "input/PointerRecognizer.h"

namespace undercut {

/// Finds drags of single pointers, and of several fingers that move together.
class DragRecognizer : public PointerRecognizer {
public:
    void Wire(Fields& fields) override;

    float dragThreshold = 15;         // Canvas units that a press must move.
    bool independentFingers = false;  // Every finger drags by itself, and not only a lone one.

protected:
    void Update() override;

private:
    bool MayDragAlone(Pointer pointer) const;
    Coroutine TrackDrag(Pointer pointer);
    Coroutine TrackMultiFingerDrag(int fingerCount);

    int lastTouchCount = 0;
};

}  // namespace undercut
