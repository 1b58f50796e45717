/*
 * Cuts the movement of each pointer into strokes and reports them to the hub. Every new pointer
 * gets a coroutine, which opens a stroke at the first movement and closes it when IsOver says so
 * or the pointer lifts. The next movement then opens another stroke in the same coroutine.
 */
#include "input/SwipeRecognizer.h"

#include "base/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Fields.h"
#include "input/GestureEventHub.h"

namespace undercut {

REGISTER_BEHAVIOUR(SwipeRecognizer);

void SwipeRecognizer::Wire(Fields& fields) {
    WIRE(fields, maxDuration, minSpeed, minDistance, maxAngle);
}

void SwipeRecognizer::Update() {
    for (const Pointer& pointer : FindNewPointers()) Follow(pointer, TrackSwipe(pointer));
}

Coroutine SwipeRecognizer::TrackSwipe(Pointer pointer) {
    Vector2 position = pointer.GetPosition(), start, firstDelta;
    float startTime = 0;
    bool swiping = false;
    const auto swipe = [&] {
        return SwipeInfo(pointer.id, pointer.isMouse, start, position, Time::UnscaledElapsed() - startTime);
    };

    while (pointer.IsDown()) {
        const Vector2 delta = pointer.GetPosition() - position;
        position = pointer.GetPosition();
        // A resting pointer is not tested, so a stroke that halts stays open until the pointer
        // moves again or lifts.
        if (delta != Vector2::Zero && swiping) {
            GestureEventHub::onSwiping.Emit(swipe());
            // The turn is measured from the first movement, not the previous one, so a slow curve
            // adds up: 20 degrees passes, a later 40 ends the stroke.
            swiping = !IsOver(swipe(), Vector2::Angle(firstDelta, delta));
            if (!swiping) OnSwipeEnd(swipe());
        } else if (delta != Vector2::Zero) {
            swiping = true;
            // The stroke starts where the first movement ended, so that movement adds nothing to
            // its distance.
            start = position;
            startTime = Time::UnscaledElapsed();
            firstDelta = delta;
            GestureEventHub::onSwipeStart.Emit(swipe());
        }
        co_await NextFrame();
    }
    if (swiping) OnSwipeEnd(swipe());
}

bool SwipeRecognizer::IsOver(const SwipeInfo& swipe, float turn) const {
    const Vector2 at = swipe.currentPosition, canvas = Application::GetCanvasSize();
    const bool offScreen = at.x < 0 || at.y < 0 || at.x > canvas.x || at.y > canvas.y;
    return offScreen || swipe.duration > maxDuration || turn > maxAngle || swipe.speed < minSpeed;
}

void SwipeRecognizer::OnSwipeEnd(const SwipeInfo& swipe) const {
    GestureEventHub::onSwipeEnd.Emit(swipe);
    if (swipe.GetDistance() >= minDistance) GestureEventHub::onSwipe.Emit(swipe);
}

}  // namespace undercut
