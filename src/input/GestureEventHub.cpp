/*
 * Passes gesture reports on to static signals chosen by the number of fingers, and can hold
 * general taps back until their run is over. DispatchTap raises the short and double tap events at
 * once, then either emits the general tap or gives it to the instance, where CountTap and
 * DelayedTapCheck settle when it is delivered. One-finger and multi-finger runs have separate
 * counters, shared by the checks that are still waiting.
 */
#include "input/GestureEventHub.h"

#include <cmath>

#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"

namespace undercut {
namespace {

void RaiseGeneralTap(const TapGestureInfo& tap) {
    (tap.fingerCount == 1 ? GestureEventHub::onTap : GestureEventHub::onMultiFingerTap).Emit(tap);
}

}  // namespace

REGISTER_BEHAVIOUR(GestureEventHub);

void GestureEventHub::Awake() {
    instance = this;
}

// If only the component is switched off, the waiting checks go on and still need their counts.
void GestureEventHub::OnDisable() {
    // The pending checks end with the object's activity.
    if (!GetGameObject().IsActiveInHierarchy()) singleCounter = multiCounter = {};
}

void GestureEventHub::SetTapCounting(bool counting) {
    if (instance) instance->tapCounting = counting;
}

void GestureEventHub::SetRequiredTapCount(int count) {
    if (instance) instance->requiredTapCount = count;
}

void GestureEventHub::SetTapCountInterval(float seconds) {
    if (instance) instance->tapCountInterval = seconds;
}

void GestureEventHub::DispatchTap(const TapGestureInfo& tap) {
    if (tap.tapCount == 1 || tap.tapCount == 2) {
        const bool twice = tap.tapCount == 2;
        if (tap.fingerCount == 1) (twice ? onDoubleTap : onShortTap).Emit(tap.endPosition);
        if (tap.fingerCount == 2) (twice ? onTwoFingerDoubleTap : onTwoFingerTap).Emit(tap.endPosition);
    }
    if (instance && instance->tapCounting) {
        instance->CountTap(tap);
    } else {
        RaiseGeneralTap(tap);
    }
}

void GestureEventHub::CountTap(const TapGestureInfo& tap) {
    TapCounter& counter = CounterFor(tap);
    if (tap.tapCount == requiredTapCount) {
        // Makes the waiting checks of this run fail their comparison. With two taps required, the
        // first sets taps to 1 and waits; the second arrives here, is delivered at once, and the
        // first check later finds 0 instead of 1 and stays silent.
        counter.taps = 0;
        RaiseGeneralTap(tap);
    } else {
        ++counter.taps;
        StartCoroutine(DelayedTapCheck(tap));
    }
}

// The tap is taken by value because the coroutine outlives the caller's reference while it waits.
Coroutine GestureEventHub::DelayedTapCheck(TapGestureInfo tap) {
    TapCounter& counter = CounterFor(tap);
    ++counter.pendingChecks;
    // On the real clock: a paused game stops the scaled one, and a tap on a menu must still arrive.
    co_await WaitRealSeconds(static_cast<float>(requiredTapCount) * tapCountInterval);
    // Compared before the reset below clears the count. With three taps required and only two
    // made, the first check finds 2 against its 1 and drops its tap; the second finds 2 against 2
    // and delivers.
    const bool runEndedHere = counter.taps == tap.tapCount;
    // A count that nobody is waiting for any more would hold back every later tap.
    if (--counter.pendingChecks == 0 || runEndedHere) counter.taps = 0;
    if (runEndedHere) RaiseGeneralTap(tap);
}

void GestureEventHub::DispatchLongPress(const TapGestureInfo& press) {
    if (press.fingerCount == 2) onTwoFingerLongPress.Emit(press.endPosition);
    (press.fingerCount < 2 ? onLongPress : onMultiFingerLongPress).Emit(press);
}

void GestureEventHub::DispatchChargeStart(const ChargeInfo& charge) {
    (charge.fingerCount < 2 ? onChargeStart : onMultiFingerChargeStart).Emit(charge);
}

void GestureEventHub::DispatchCharging(const ChargeInfo& charge) {
    if (charge.fingerCount == 2) onTwoFingerCharging.Emit(charge);
    (charge.fingerCount < 2 ? onCharging : onMultiFingerCharging).Emit(charge);
}

void GestureEventHub::DispatchChargeEnd(const ChargeInfo& charge) {
    if (charge.fingerCount == 2) onTwoFingerChargeEnd.Emit(charge);
    (charge.fingerCount < 2 ? onChargeEnd : onMultiFingerChargeEnd).Emit(charge);
}

void GestureEventHub::DispatchDragStart(const DragInfo& drag) {
    (drag.fingerCount < 2 ? onDragStart : onMultiFingerDragStart).Emit(drag);
}

void GestureEventHub::DispatchDragging(const DragInfo& drag) {
    if (drag.fingerCount == 2) onTwoFingerDragging.Emit(drag);
    (drag.fingerCount < 2 ? onDragging : onMultiFingerDragging).Emit(drag);
}

void GestureEventHub::DispatchDragEnd(const DragInfo& drag) {
    if (drag.fingerCount == 2) onTwoFingerDragEnd.Emit(drag.position);
    (drag.fingerCount < 2 ? onDragEnd : onMultiFingerDragEnd).Emit(drag);
}

float GestureEventHub::GetTwistAngle(Vector2 direction) {
    // atan2 yields -180 to 180, so the added turn makes the angle positive and fmod takes off any
    // surplus: straight down is -90 + 360 = 270, straight up 90 + 360 = 450, hence 90.
    return std::fmod(std::atan2(direction.y, direction.x) * Math::Rad2Deg + 360, 360.0f);
}

Vector2 GestureEventHub::ScaleToCurrentResolution(Vector2 point) {
    return ScaleToResolution(point, Application::GetCanvasSize(), SystemInfo::GetDisplaySize());
}

Vector2 GestureEventHub::ScaleToResolution(Vector2 point, Vector2 screenSize, Vector2 resolution) {
    if (screenSize.x <= 0 || screenSize.y <= 0) return {};
    // Truncation goes towards zero: x = 101 from a width of 1280 to 1920 is 151.5 and becomes 151.
    return {std::trunc(point.x * resolution.x / screenSize.x), std::trunc(point.y * resolution.y / screenSize.y)};
}

Touch GestureEventHub::GetTouchByFingerId(int fingerId) {
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.fingerId == fingerId) return touch;
    }
    return {};
}

}  // namespace undercut
