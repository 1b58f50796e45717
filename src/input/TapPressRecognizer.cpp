/*
 * Times presses and sends taps, long presses and charges to the hub. Each pointer has its own
 * TrackPress coroutine, and each finger is also offered to a trail, which collects fingers that
 * land close together in time and place. A trail's coroutine treats two or more of them as one
 * group, with a charge and a long press of its own. Both paths count taps in slots through
 * CountTap, so quick repeats on one spot get rising numbers.
 */
#include "input/TapPressRecognizer.h"

#include <algorithm>
#include <optional>

#include "base/Time.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Fields.h"
#include "input/GestureEventHub.h"

namespace undercut {
namespace {

constexpr float kTogetherSeconds = 0.075f;  // Within which the fingers of a group land, and lift again.
constexpr float kGroupTapAllowance = 0.1f;  // Seconds more than one finger gets for a tap.

// The leading 0 is the charge level, which PressCharge overwrites before it reports.
ChargeInfo ChargeOf(Pointer pointer, Vector2 position) {
    return {0, position, 1, pointer.isMouse, pointer.id, {position}, {pointer.id}};
}

}  // namespace

REGISTER_BEHAVIOUR(TapPressRecognizer);

void TapPressRecognizer::Wire(Fields& fields) {
    WIRE(fields, tapCounting, tapMoveTolerance, maxTapTime, longPressTime, multiTapInterval, multiTapDistance,
         tapsPerSeries, groupDistance);
    fields("chargeMode", charge.mode);
    fields("chargeDelay", charge.delay);
    fields("chargeDuration", charge.duration);
}

void TapPressRecognizer::Start() {
    if (!tapCounting) return;
    GestureEventHub::SetTapCounting(true);
    GestureEventHub::SetRequiredTapCount(tapsPerSeries);
    GestureEventHub::SetTapCountInterval(multiTapInterval);
}

void TapPressRecognizer::Update() {
    for (const Pointer& pointer : FindNewPointers()) {
        // Groups are made of fingers only, and their landing is offered before the press itself is
        // followed.
        if (!pointer.isMouse) OfferToTrail(pointer);
        Follow(pointer, TrackPress(pointer));
    }
}

Coroutine TapPressRecognizer::TrackPress(Pointer pointer) {
    // Presses and taps are timed on the real clock, which a paused game does not stop.
    const float pressTime = Time::UnscaledElapsed();
    const Vector2 pressPosition = pointer.GetPosition();
    Vector2 lastPosition = pressPosition, chargePosition = pressPosition;
    PressCharge pressCharge(charge);
    bool longPressSent = false;
    const auto heldFor = [&] { return Time::UnscaledElapsed() - pressTime; };
    const auto hasStayed = [&] { return Vector2::Distance(lastPosition, pressPosition) < tapMoveTolerance; };

    while (pointer.IsDown()) {
        const Vector2 position = pointer.GetPosition();
        // Until a charge is running its origin moves with the pointer, so movement during the
        // delay does not count against the tolerance.
        if (!pressCharge.IsCharging()) chargePosition = position;
        if (Vector2::Distance(position, chargePosition) > chargeMoveTolerance) {
            // Ending makes the charge idle. In the next frame the origin jumps to the pointer, and
            // stepping resumes there.
            pressCharge.End(ChargeOf(pointer, lastPosition));
        } else {
            pressCharge.Step(ChargeOf(pointer, position));
        }
        // hasStayed still sees the position of the previous frame here, because lastPosition is
        // updated below.
        if (!longPressSent && heldFor() > longPressTime && hasStayed()) {
            longPressSent = true;
            GestureEventHub::DispatchLongPress(
                TapGestureInfo::OfFinger(1, pointer.id, pointer.isMouse, position, position));
        }
        lastPosition = position;
        co_await NextFrame();
    }
    // Only the last position read while the pointer was down is compared with the landing point,
    // not the path between them.
    if (heldFor() <= maxTapTime && hasStayed()) OnTap(pointer, pressPosition, lastPosition);
    pressCharge.End(ChargeOf(pointer, lastPosition));
}

void TapPressRecognizer::OnTap(Pointer pointer, Vector2 pressPosition, Vector2 endPosition) {
    // The span lets two arrays of different sizes share the code below.
    const std::span<TapCounterSlot> slots = pointer.isMouse ? std::span<TapCounterSlot>(mouseSlots) : touchSlots;
    // A pointer without a slot reports no tap: there are five touch slots, so finger id 5 is
    // ignored.
    if (pointer.id >= std::ssize(slots)) return;
    const int count = CountTap(slots[pointer.id], pressPosition, 1);
    GestureEventHub::DispatchTap(
        TapGestureInfo::OfFinger(count, pointer.id, pointer.isMouse, pressPosition, endPosition));
}

void TapPressRecognizer::OfferToTrail(Pointer finger) {
    // Expired trails must go first, since the loop below dereferences lock() without a check.
    std::erase_if(trails, [](const std::weak_ptr<TouchTrail>& trail) { return trail.expired(); });
    const Vector2 position = finger.GetPosition();
    const auto isNear = [&](const Pointer& other) {
        return Vector2::Distance(other.GetPosition(), position) <= groupDistance;
    };
    for (const std::weak_ptr<TouchTrail>& known : trails) {
        TouchTrail& trail = *known.lock();
        // A finger joins only within half the tap time, 0.1 seconds by default, and only if it is
        // near every finger of the trail, not just one.
        if (Time::UnscaledElapsed() - trail.startTime >= maxTapTime / 2 || !std::ranges::all_of(trail.fingers, isNear))
            continue;
        trail.fingers.push_back(finger);
        trail.positions.push_back(position);
        return;
    }
    const auto trail = std::make_shared<TouchTrail>(TouchTrail{{finger}, {position}, Time::UnscaledElapsed()});
    trails.push_back(trail);
    StartCoroutine(TrackTrail(trail));
}

Coroutine TapPressRecognizer::TrackTrail(std::shared_ptr<TouchTrail> trail) {
    PressCharge groupCharge(charge);
    // The charge was created before this wait, so the wait counts towards its delay: 0.075 of the
    // default 0.15 seconds.
    co_await WaitRealSeconds(kTogetherSeconds);
    const int fingerCount = static_cast<int>(trail->fingers.size());
    // A lone finger is left to TrackPress.
    if (fingerCount < 2) co_return;

    ChargeInfo group{0, CentroidOf(trail->positions), fingerCount, false, 0, trail->positions};
    for (const Pointer& finger : trail->fingers) group.fingerIds.push_back(finger.id);
    const auto hasMoved = [](const Pointer& finger) {
        return GestureEventHub::GetTouchByFingerId(finger.id).phase == TouchPhase::Moved;
    };
    std::optional<float> firstRelease;
    bool longPressSent = false;

    // The group ends without a tap as soon as one of its fingers moves.
    while (!std::ranges::any_of(trail->fingers, hasMoved)) {
        const float now = Time::UnscaledElapsed();
        // Lifted fingers leave the trail, but the positions and the group's ids stay, so a tap
        // still reports all the fingers.
        const bool lifted = std::erase_if(trail->fingers, [](const Pointer& finger) { return !finger.IsDown(); }) > 0;
        if (lifted && !firstRelease) firstRelease = now;
        groupCharge.Step(group);
        if (!longPressSent && !firstRelease && now - trail->startTime > longPressTime) {
            longPressSent = true;
            GestureEventHub::DispatchLongPress(TapGestureInfo::OfGroup(1, trail->positions, group.fingerIds));
        }
        // An empty trail means that a finger has lifted, so firstRelease is set. By default the
        // first lift must come within 0.2 + 0.1 = 0.3 seconds of the landing.
        if (trail->fingers.empty() && *firstRelease - trail->startTime < maxTapTime + kGroupTapAllowance) {
            OnMultiFingerTap(trail->positions, group.fingerIds);
        }
        // After the first lift the others have 0.075 seconds to follow, or the group ends without
        // a tap.
        if (trail->fingers.empty() || (firstRelease && now - *firstRelease > kTogetherSeconds)) break;
        co_await NextFrame();
    }
    groupCharge.End(group);
}

void TapPressRecognizer::OnMultiFingerTap(const std::vector<Vector2>& positions, const std::vector<int>& fingerIds) {
    const Vector2 centroid = CentroidOf(positions);
    const int fingerCount = static_cast<int>(fingerIds.size());
    auto slot = std::ranges::find_if(multiFingerSlots,
                                     [&](const TapCounterSlot& s) { return Continues(s, centroid, fingerCount); });
    // A running series is looked for first; only a tap that continues none takes over a free slot.
    // When all the slots are running, the tap is dropped.
    if (slot == multiFingerSlots.end()) {
        slot = std::ranges::find_if(multiFingerSlots, [&](const TapCounterSlot& s) { return !IsRunning(s); });
    }
    if (slot == multiFingerSlots.end()) return;
    GestureEventHub::DispatchTap(TapGestureInfo::OfGroup(CountTap(*slot, centroid, fingerCount), positions, fingerIds));
}

bool TapPressRecognizer::IsRunning(const TapCounterSlot& slot) const {
    // A full series no longer runs, so with two taps per series quick taps count 1, 2, 1, 2.
    return slot.tapCount > 0 && slot.tapCount < tapsPerSeries &&
           slot.lastTapTime > Time::UnscaledElapsed() - multiTapInterval;
}

bool TapPressRecognizer::Continues(const TapCounterSlot& slot, Vector2 position, int fingerCount) const {
    // Distance is taken from the last tap, not the first, so a series may drift across the screen.
    return IsRunning(slot) && slot.fingerCount == fingerCount &&
           Vector2::Distance(slot.lastTapPosition, position) < multiTapDistance;
}

int TapPressRecognizer::CountTap(TapCounterSlot& slot, Vector2 position, int fingerCount) const {
    // The new value is built in full before it is assigned, so Continues still reads the previous
    // tap.
    slot = {Continues(slot, position, fingerCount) ? slot.tapCount + 1 : 1, Time::UnscaledElapsed(), position,
            fingerCount};
    return slot.tapCount;
}

}  // namespace undercut
