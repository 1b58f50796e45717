/*
 * Computes eased values from one slow-starting curve per family. The public functions go through
 * `Between`, which rejects unknown types and scales the result of `Shape`. `Shape` splits the
 * type's number into a family and a mode, then builds the mode from `In` and its reflection `Out`.
 */
#include "base/Easing.h"

namespace undercut::Easing {
namespace {

// The order of both enums must follow `EaseType`, whose numbers are cast to them.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Bounce, Back };
enum class Mode { In, Out, InOut, OutIn };
constexpr int ModeCount = 4;

// Four parabolas that meet at height 1. As 7.5625 is 2.75 squared, the first reaches 1 at u = 1 /
// 2.75.
float Bounce(float u) {
    const auto arc = [](float x, float floor) { return x * (7.5625f * x) + floor; };
    if (u < 1 / 2.75f) return arc(u, 0);
    if (u < 2 / 2.75f) return arc(u - 1.5f / 2.75f, 0.75f);
    if (u < 2.5f / 2.75f) return arc(u - 2.25f / 2.75f, 0.9375f);
    return arc(u - 2.625f / 2.75f, 0.984375f);
}

/// A family's curve that starts slowly; its other three modes are this one turned round and joined.
float In(Family family, float t) {
    constexpr float period = 0.3f, overshoot = 1.70158f;
    switch (family) {
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Sine: return 1 - std::cos(t * Math::Pi * 0.5f);
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        // The quarter period puts a crest of the sine at t = 1, where the curve ends on 1.
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * -Math::TwoPi / period);
        case Family::Bounce: return 1 - Bounce(1 - t);
        // Dips below 0 before it rises: about -0.088 at t = 0.5.
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    }
    return t;
}

// The slow start turned by half a turn: `QuadOut` at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
float Out(Family family, float t) {
    return 1 - In(family, 1 - t);
}

float Shape(EaseType type, float t) {
    if (type == EaseType::Linear) return t;
    // At t = 0.1 this gives about 0.176, where joined halves would give 0.155.
    if (type == EaseType::SineOutIn) return 2 * t - Shape(EaseType::SineInOut, t);  // Mirrored, not joined.
    // `CubicInOut` is 7, so 6 / 4 picks family 1, Cubic, and 6 % 4 picks mode 2, InOut.
    const auto family = static_cast<Family>((static_cast<int>(type) - 1) / ModeCount);
    switch (static_cast<Mode>((static_cast<int>(type) - 1) % ModeCount)) {
        case Mode::In: return In(family, t);
        case Mode::Out: return Out(family, t);
        // Each half runs a full curve at double speed and half height, and both meet at 0.5.
        case Mode::InOut: return t < 0.5f ? In(family, 2 * t) / 2 : 0.5f + Out(family, 2 * t - 1) / 2;
        case Mode::OutIn: return t < 0.5f ? Out(family, 2 * t) / 2 : 0.5f + In(family, 2 * t - 1) / 2;
    }
    return t;
}

template <class Value>
Value Between(EaseType type, Value start, Value end, float t) {
    // Returns a zero value, not `start`; past this check the casts in `Shape` stay within both
    // enums.
    if (type < EaseType::Linear || type > EaseType::BackOutIn) return {};
    return start + (end - start) * Shape(type, t);
}

}  // namespace

float Ease(EaseType type, float start, float end, float t) {
    return Between(type, start, end, Math::Clamp01(t));
}

float EaseUnclamped(EaseType type, float start, float end, float t) {
    // With t = 1.2, `QuadIn` from 10 to 20 goes on to 24.4.
    return Between(type, start, end, t);
}

Vector3 EaseVector3(EaseType type, Vector3 start, Vector3 end, float t) {
    return Between(type, start, end, t);
}

}  // namespace undercut::Easing
