/*
 * Turns single pointers and groups of fingers into drag reports sent through GestureEventHub.
 * Update runs each frame: it starts one coroutine for a new pointer that may drag alone, and one
 * for a group when the number of touches has changed to two or more. A coroutine keeps its own
 * DragProgress, feeds it positions frame by frame and releases it once its pointer or group no
 * longer qualifies. DragProgress stays silent inside the dead zone, so a start report precedes the
 * others.
 */
#include "input/DragRecognizer.h"

#include <optional>
#include <utility>

#include "base/Time.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Fields.h"
#include "input/GestureEventHub.h"

namespace undercut {
namespace {

constexpr float kFlickSeconds = 0.5f;
constexpr float kSameDirection = 0.85f;  // The least cosine between two fingers that move together.

/// Reports one drag, from leaving the dead zone to the release.
class DragProgress {
public:
    DragProgress(DragInfo press, float threshold) : drag(press), pressPosition(press.position), threshold(threshold) {}

    // The move that leaves the dead zone is reported as the start alone. With a threshold of 15
    // and a press at x = 0, moves to 10, 20 and 26 give nothing, a start with delta 20, then a
    // drag with delta 6.
    void MoveTo(Vector2 position) {
        const Vector2 last = std::exchange(drag.position, position);
        if (startTime && !Vector2::Approximately(position, last)) {
            drag.delta = position - last;
            GestureEventHub::DispatchDragging(drag);
        } else if (!startTime && Vector2::Distance(position, pressPosition) > threshold) {
            startTime = Time::UnscaledElapsed();
            drag.delta = position - pressPosition;
            GestureEventHub::DispatchDragStart(drag);
        }
    }

    /// Moves without a report.
    void SkipTo(Vector2 position) { drag.position = position; }

    void Release() {
        if (!startTime) return;
        drag.delta = drag.position - pressPosition;
        // The time runs from leaving the dead zone, so a long hold before the movement does not
        // rule out a flick.
        drag.isFlick = Time::UnscaledElapsed() - *startTime < kFlickSeconds;
        GestureEventHub::DispatchDragEnd(drag);
    }

private:
    DragInfo drag;
    Vector2 pressPosition;
    float threshold;
    std::optional<float> startTime;
};

int TouchCount() {
    return static_cast<int>(Input::GetTouches().size());
}

Vector2 TouchCentroid() {
    Vector2 sum;
    for (const Touch& touch : Input::GetTouches()) sum += touch.position;
    return sum / static_cast<float>(TouchCount());
}

bool TouchesMoveTogether() {
    const Touch* before = nullptr;
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.phase != TouchPhase::Moved) return false;
        if (before &&
            Vector2::Dot(before->deltaPosition.Normalized(), touch.deltaPosition.Normalized()) < kSameDirection)
            return false;
        before = &touch;
    }
    return true;
}

}  // namespace

REGISTER_BEHAVIOUR(DragRecognizer);

void DragRecognizer::Wire(Fields& fields) {
    WIRE(fields, dragThreshold, independentFingers);
}

bool DragRecognizer::MayDragAlone(Pointer pointer) const {
    return pointer.isMouse || independentFingers || TouchCount() == 1;
}

void DragRecognizer::Update() {
    for (const Pointer& pointer : FindNewPointers()) {
        if (MayDragAlone(pointer)) Follow(pointer, TrackDrag(pointer));
    }
    if (std::exchange(lastTouchCount, TouchCount()) != TouchCount() && TouchCount() >= 2) {
        StartCoroutine(TrackMultiFingerDrag(TouchCount()));
    }
}

Coroutine DragRecognizer::TrackDrag(Pointer pointer) {
    DragProgress drag({pointer.GetPosition(), {}, 1, pointer.isMouse, pointer.id}, dragThreshold);
    // Tested again every frame, so a second finger ends a lone finger's drag with an ordinary
    // release unless independentFingers is set.
    while (pointer.IsDown() && MayDragAlone(pointer)) {
        if (pointer.isMouse || GestureEventHub::GetTouchByFingerId(pointer.id).phase == TouchPhase::Moved) {
            drag.MoveTo(pointer.GetPosition());
        }
        co_await NextFrame();
    }
    drag.Release();
}

Coroutine DragRecognizer::TrackMultiFingerDrag(int fingerCount) {
    DragProgress drag({TouchCentroid(), {}, fingerCount}, dragThreshold);
    while (TouchCount() == fingerCount) {
        if (TouchesMoveTogether()) {
            drag.MoveTo(TouchCentroid());
        } else {
            // Keeps the position current, so that the next reported step leaves out movement made
            // while the fingers disagreed.
            drag.SkipTo(TouchCentroid());
        }
        co_await NextFrame();
    }
    drag.Release();
}

}  // namespace undercut
