/*
 * Tells pinches from twists while exactly two fingers are down, and reports the mouse wheel as a
 * pinch. The gesture state begins with the first frame of two touches and is dropped, smoothing
 * samples included, when the number differs. Only frames in which both fingers move against each
 * other are reported; IsTwist then judges their paths since the start.
 */
#include "input/PinchTwistRecognizer.h"

#include "engine/scene/Fields.h"
#include "input/GestureEventHub.h"

namespace undercut {
namespace {

constexpr float kPinchPerNotch = 40;  // Canvas units.

/// Over the interface the wheel scrolls instead.
void ReportWheelAsPinch() {
    if (Input::GetWheelDelta() == 0 || Input::IsPointerOverUi()) return;
    GestureEventHub::onPinch.Emit(
        {-Input::GetWheelDelta() * kPinchPerNotch, Input::GetMousePosition(), Input::GetMousePosition()});
}

}  // namespace

REGISTER_BEHAVIOUR(PinchTwistRecognizer);

void PinchTwistRecognizer::Wire(Fields& fields) {
    WIRE(fields, smoothingMode, smoothingWindow);
}

void PinchTwistRecognizer::Update() {
    ReportWheelAsPinch();
    if (Input::GetTouches().size() != 2) return gesture.reset();

    const Touch first = Input::GetTouches()[0], second = Input::GetTouches()[1];
    const Vector2 axis = first.position - second.position;
    if (!gesture) gesture = Gesture{first.position, second.position, GestureEventHub::GetTwistAngle(axis)};
    if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved) return;
    if (Vector2::Dot(first.deltaPosition, second.deltaPosition) >= 0) return;

    if (IsTwist(first.position, second.position)) {
        GestureEventHub::onTwist.Emit({TakeTwist(axis), first.position, second.position});
    } else {
        // Undoes this frame's movement: fingers now at 90 and 10 that each moved 10 inwards were
        // 100 apart and are 80 apart, a delta of 20.
        const Vector2 axisBefore = axis - first.deltaPosition + second.deltaPosition;
        GestureEventHub::onPinch.Emit({axisBefore.Magnitude() - axis.Magnitude(), first.position, second.position});
    }
}

// The axis points from the second start to the first and the cosines keep their sign. Spreading
// brings the first finger near 1 and closing brings the second near 1, so either one counts as a
// pinch.
bool PinchTwistRecognizer::IsTwist(Vector2 first, Vector2 second) const {
    constexpr float kAlongAxis = 0.7f;  // The cosine from which a movement counts as along the line.
    const Vector2 axis = (gesture->firstStart - gesture->secondStart).Normalized();
    return Vector2::Dot((first - gesture->firstStart).Normalized(), axis) < kAlongAxis &&
           Vector2::Dot((second - gesture->secondStart).Normalized(), axis) < kAlongAxis;
}

float PinchTwistRecognizer::TakeTwist(Vector2 axis) {
    const float angle = GestureEventHub::GetTwistAngle(axis);
    // The new angle comes first to make clockwise positive: from 30 to 20 degrees is 10.
    const float twist = Math::DeltaAngle(angle, gesture->lastAngle);
    gesture->lastAngle = angle;
    if (smoothingMode == Smoothing::None) return twist;

    if (twist != 0) gesture->samples.push_back(twist);
    if (std::ssize(gesture->samples) > smoothingWindow) gesture->samples.pop_front();
    return GetSmoothedValue();
}

float PinchTwistRecognizer::GetSmoothedValue() const {
    if (gesture->samples.empty()) return 0;
    const bool weighted = smoothingMode == Smoothing::WeightedMean;
    float sum = 0, count = 0;
    for (const float sample : gesture->samples) {
        ++count;
        sum += weighted ? sample * count : sample;
    }
    // The weights are those of a full window from the start, so a weighted twist eases in.
    const int fullWeight = smoothingWindow * (smoothingWindow + 1) / 2;  // Always whole.
    // With a window of 3 and samples 4 and 4, the weighted sum 4 + 8 over 6 gives 2, while the
    // plain mean gives 4.
    return sum / (weighted ? static_cast<float>(fullWeight) : count);
}

}  // namespace undercut
