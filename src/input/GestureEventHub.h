#pragma once

#include "base/Signal.h"
#include "engine/platform/Input.h"
#include "engine/scene/Behaviour.h"
#include "input/GestureRecords.h"

namespace undercut {

/// Where gestures travel from the recognizers to whoever listens: `GestureEventHub::onDragging.Connect(*this, ...)`.
/// The events work without a hub object; only tap counting needs one.
class GestureEventHub : public Behaviour {
public:
    // One finger.
    static inline Signal<Vector2> onShortTap, onDoubleTap;
    static inline Signal<const TapGestureInfo&> onTap, onLongPress;
    static inline Signal<const ChargeInfo&> onChargeStart, onCharging, onChargeEnd;
    static inline Signal<const DragInfo&> onDragStart, onDragging, onDragEnd;
    static inline Signal<const SwipeInfo&> onSwipeStart, onSwiping, onSwipeEnd, onSwipe;

    // Exactly two fingers; each comes before its multi-finger event.
    static inline Signal<Vector2> onTwoFingerTap, onTwoFingerDoubleTap, onTwoFingerLongPress, onTwoFingerDragEnd;
    static inline Signal<const ChargeInfo&> onTwoFingerCharging, onTwoFingerChargeEnd;
    static inline Signal<const DragInfo&> onTwoFingerDragging;
    static inline Signal<const PinchInfo&> onPinch;  // The mouse wheel too.
    static inline Signal<const TwistInfo&> onTwist;

    // Two fingers or more.
    static inline Signal<const TapGestureInfo&> onMultiFingerTap, onMultiFingerLongPress;
    static inline Signal<const ChargeInfo&> onMultiFingerChargeStart, onMultiFingerCharging, onMultiFingerChargeEnd;
    static inline Signal<const DragInfo&> onMultiFingerDragStart, onMultiFingerDragging, onMultiFingerDragEnd;

    // The raw pointers. The left mouse button arrives as a touch.
    static inline Signal<Vector2> onTouchDown, onTouchUp, onTouchHeld;
    static inline Signal<Vector2> onMouseDown, onMouseUp, onMouseHeld;
    static inline Signal<Vector2> onRightMouseDown, onRightMouseUp, onRightMouseHeld;

    // These choose the events by the number of fingers. The recognizers raise the others themselves.
    static void DispatchTap(const TapGestureInfo& tap);
    static void DispatchLongPress(const TapGestureInfo& press);
    static void DispatchChargeStart(const ChargeInfo& charge);
    static void DispatchCharging(const ChargeInfo& charge);
    static void DispatchChargeEnd(const ChargeInfo& charge);
    static void DispatchDragStart(const DragInfo& drag);
    static void DispatchDragging(const DragInfo& drag);
    static void DispatchDragEnd(const DragInfo& drag);

    // Tap counting holds `onTap` and `onMultiFingerTap` back until it is clear that no further tap of the run
    // follows. These set the hub object's counting, and do nothing while there is none.
    static void SetTapCounting(bool counting);
    /// A tap that is this far into its run is delivered at once.
    static void SetRequiredTapCount(int count);
    /// Seconds that a held-back tap waits for each tap of a full run.
    static void SetTapCountInterval(float seconds);

    /// Degrees anticlockwise from the right, from 0 up to 360.
    static float GetTwistAngle(Vector2 direction);
    /// All zero for a finger that is not on the screen.
    static Touch GetTouchByFingerId(int fingerId);
    /// A screen point in the display's own pixels, truncated to whole ones.
    static Vector2 ScaleToCurrentResolution(Vector2 point);
    /// The same between given sizes; (0, 0) for a screen without an area.
    static Vector2 ScaleToResolution(Vector2 point, Vector2 screenSize, Vector2 resolution);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct TapCounter {
        int taps = 0;
        int pendingChecks = 0;
    };

    TapCounter& CounterFor(const TapGestureInfo& tap) { return tap.fingerCount == 1 ? singleCounter : multiCounter; }
    void CountTap(const TapGestureInfo& tap);
    Coroutine DelayedTapCheck(TapGestureInfo tap);

    static inline Ref<GestureEventHub> instance;

    bool tapCounting = false;
    int requiredTapCount = 2;
    float tapCountInterval = 0.35f;  // Seconds.
    TapCounter singleCounter, multiCounter;
};

}  // namespace undercut
