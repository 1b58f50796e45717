#pragma once

#include "input/PointerRecognizer.h"

namespace undercut {

struct SwipeInfo;

/// Finds short, fast strokes in one direction. A long or winding movement becomes a chain of them.
class SwipeRecognizer : public PointerRecognizer {
public:
    void Wire(Fields& fields) override;

    float maxDuration = 0.25f;  // Seconds.
    float minSpeed = 150;       // Canvas units a second.
    float minDistance = 15;     // Of a stroke that counts as a swipe when it ends.
    float maxAngle = 35;        // Degrees that it may turn from its first movement.

protected:
    void Update() override;

private:
    Coroutine TrackSwipe(Pointer pointer);
    bool IsOver(const SwipeInfo& swipe, float turn) const;
    void OnSwipeEnd(const SwipeInfo& swipe) const;
};

}  // namespace undercut
