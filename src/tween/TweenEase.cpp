/*
 * Computes eased values between a start s and an end e for a progress t, and finds the curve for
 * an ease by number or name. The curves share one signature, so a single table can hold them all.
 * Select uses an ease's number as the index into that table and Parse turns a position back into
 * an ease, so the table's order has to match the TweenEase values. Only the linear and springback
 * curves clamp t; the others expect it to lie between 0 and 1.
 */
#include "tween/TweenEase.h"

#include <array>
#include <cmath>

#include "base/Math.h"
#include "base/Strings.h"
#include "tween/Tween.h"

namespace undercut {
namespace {

constexpr float HalfPi = 1.5707964f;
// Makes the back curves go about a tenth of the span past their end point.
constexpr float Overshoot = 1.70158f;
constexpr float InOutOvershoot = 2.5949094f;  // Overshoot x 1.525.
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticShift = 0.075f;  // A quarter period.

// Four parabolas of the same steepness that meet at 1. The first climbs from 0, and the others dip
// to 0.75, 0.9375 and 0.984375. Bounce(0.5) falls in the second: x is about -0.045, which gives
// 0.765625.
float Bounce(float u) {
    if (u < 0.36363637f) return 7.5625f * u * u;
    if (u < 0.72727275f) {
        const float x = u - 0.54545456f;
        return 7.5625f * x * x + 0.75f;
    }
    if (u < 0.90909094f) {
        const float x = u - 0.8181818f;
        return 7.5625f * x * x + 0.9375f;
    }
    const float x = u - 0.95454544f;
    return 7.5625f * x * x + 0.984375f;
}

// The quarter-period shift makes this -1 at u = 0. That is what lets the elastic curves join s, e
// or the midpoint there without a jump.
float Wave(float u) {
    return std::sin((u - ElasticShift) * Math::TwoPi / ElasticPeriod);
}

}  // namespace

float Tween::CurveLinear(float s, float e, float t) {
    // Progress past the end holds at e, so t = 1.2 gives the same value as t = 1.
    return s + (e - s) * Math::Clamp01(t);
}

float Tween::CurveSpringback(float s, float e, float t) {
    // Without the clamp, a t above 1 would make r negative, and std::pow of a negative base with
    // exponent 2.2 is not a number.
    t = Math::Clamp01(t);
    const float r = 1 - t;
    // Both extra terms vanish at t = 1, so the curve ends on e. Before that it can run past: at t
    // = 0.7 it is at about 1.02 of the span.
    return s + (e - s) * (t + std::sin(Math::Pi * t * (0.2f + 2.5f * t * t * t)) * std::pow(r, 2.2f)) * (1 + 1.2f * r);
}

float Tween::CurveQuadIn(float s, float e, float t) {
    return s + (e - s) * t * t;
}
float Tween::CurveQuadOut(float s, float e, float t) {
    // From 0 to 10 at t = 0.5 this gives 7.5, the mirror of the 2.5 from QuadIn.
    return s - (e - s) * t * (t - 2);
}
float Tween::CurveQuadInOut(float s, float e, float t) {
    // Doubling t gives each half of the curve its own run of length 1 over half the span. From 0
    // to 10, t = 0.25 gives 1.25 and t = 0.75 gives 8.75, and the halves meet at 5.
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s + d / 2 * v * v;
    const float w = v - 1;
    return s - d / 2 * (w * (w - 2) - 1);
}

float Tween::CurveCubicIn(float s, float e, float t) {
    return s + (e - s) * t * t * t;
}
float Tween::CurveCubicOut(float s, float e, float t) {
    // Runs from -1 to 0, so the cube plus 1 rises from 0 to 1; t = 0.5 gives 0.875 of the span.
    const float u = t - 1;
    return s + (e - s) * (u * u * u + 1);
}
float Tween::CurveCubicInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s + d / 2 * v * v * v;
    // Runs from -1 to 0 over the second half, as in the other in-out curves that use x.
    const float x = v - 2;
    return s + d / 2 * (x * x * x + 2);
}

float Tween::CurveQuartIn(float s, float e, float t) {
    return s + (e - s) * t * t * t * t;
}
float Tween::CurveQuartOut(float s, float e, float t) {
    const float u = t - 1;
    // An even power is positive for a negative u, so the sign is turned around here, unlike in the
    // cubic and quintic forms.
    return s - (e - s) * (u * u * u * u - 1);
}
float Tween::CurveQuartInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s + d / 2 * v * v * v * v;
    const float x = v - 2;
    return s - d / 2 * (x * x * x * x - 2);
}

float Tween::CurveQuintIn(float s, float e, float t) {
    return s + (e - s) * t * t * t * t * t;
}
float Tween::CurveQuintOut(float s, float e, float t) {
    const float u = t - 1;
    return s + (e - s) * (u * u * u * u * u + 1);
}
float Tween::CurveQuintInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s + d / 2 * v * v * v * v * v;
    const float x = v - 2;
    return s + d / 2 * (x * x * x * x * x + 2);
}

float Tween::CurveSineIn(float s, float e, float t) {
    const float d = e - s;
    return s + d - d * std::cos(t * HalfPi);
}
float Tween::CurveSineOut(float s, float e, float t) {
    return s + (e - s) * std::sin(t * HalfPi);
}
float Tween::CurveSineInOut(float s, float e, float t) {
    // The cosine falls from 1 to -1, so the bracket goes from 0 to -2 and half the span is taken
    // up to twice.
    return s - (e - s) / 2 * (std::cos(Math::Pi * t) - 1);
}

float Tween::CurveExpoIn(float s, float e, float t) {
    // At t = 0 the power is 1/1024, so the curve begins about a thousandth of the span past s.
    // ExpoOut ends short of e by the same share.
    return s + (e - s) * std::exp2(10 * (t - 1));
}
float Tween::CurveExpoOut(float s, float e, float t) {
    return s + (e - s) * (1 - std::exp2(-10 * t));
}
float Tween::CurveExpoInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s + d / 2 * std::exp2(10 * (v - 1));
    return s + d / 2 * (2 - std::exp2(-10 * (v - 1)));
}

float Tween::CurveCircIn(float s, float e, float t) {
    // A t above 1 would put a negative number under the root. At t = 0.6 the root is 0.8, which
    // gives 0.2 of the span.
    return s - (e - s) * (std::sqrt(1 - t * t) - 1);
}
float Tween::CurveCircOut(float s, float e, float t) {
    const float u = t - 1;
    return s + (e - s) * std::sqrt(1 - u * u);
}
float Tween::CurveCircInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s - d / 2 * (std::sqrt(1 - v * v) - 1);
    const float x = v - 2;
    return s + d / 2 * (std::sqrt(1 - x * x) + 1);
}

float Tween::CurveBounceIn(float s, float e, float t) {
    // BounceOut run backwards and upside down: t = 0.5 gives 1 - 0.765625 = 0.234375 of the span.
    return s + (e - s) * (1 - Bounce(1 - t));
}
float Tween::CurveBounceOut(float s, float e, float t) {
    return s + (e - s) * Bounce(t);
}
float Tween::CurveBounceInOut(float s, float e, float t) {
    const float d = e - s;
    // Each half stretches its part of t to the full 0 to 1 for Bounce, then covers half the span.
    if (t < 0.5f) return s + d / 2 * (1 - Bounce(1 - 2 * t));
    return s + d / 2 + d / 2 * Bounce(2 * t - 1);
}

float Tween::CurveBackIn(float s, float e, float t) {
    // The bracket is negative until t reaches about 0.63, so the value first moves away from e,
    // behind s.
    return s + (e - s) * t * t * ((Overshoot + 1) * t - Overshoot);
}
float Tween::CurveBackOut(float s, float e, float t) {
    const float u = t - 1;
    return s + (e - s) * (u * u * ((Overshoot + 1) * u + Overshoot) + 1);
}
float Tween::CurveBackInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    // The larger constant makes up for the halved span, which would otherwise make the swing
    // smaller.
    if (v < 1) return s + d / 2 * v * v * ((InOutOvershoot + 1) * v - InOutOvershoot);
    const float x = v - 2;
    return s + d / 2 * (x * x * ((InOutOvershoot + 1) * x + InOutOvershoot) + 2);
}

float Tween::CurveElasticIn(float s, float e, float t) {
    // The formula alone would miss s by 1/2048 of the span at t = 0, so both ends are returned
    // exactly.
    if (t == 0) return s;
    if (t == 1) return e;
    const float u = t - 1;
    return s - (e - s) * std::exp2(10 * u) * Wave(u);
}
float Tween::CurveElasticOut(float s, float e, float t) {
    if (t == 0) return s;
    if (t == 1) return e;
    return e + (e - s) * std::exp2(-10 * t) * Wave(t);
}
float Tween::CurveElasticInOut(float s, float e, float t) {
    if (t == 0) return s;
    if (t == 1) return e;
    const float v = 2 * t;
    const float w = v - 1;
    const float d = e - s;
    if (v < 1) return s - d / 2 * std::exp2(10 * w) * Wave(w);
    return e + d / 2 * std::exp2(-10 * w) * Wave(w);
}

namespace {

using CurveFunction = float (*)(float, float, float);

// The name is what Parse compares. A null curve marks an ease that Select cannot supply.
struct Entry {
    std::string_view name;
    CurveFunction curve;
};

// By ease number; punch, the last, has no curve of its own.
constexpr std::array<Entry, 33> Curves{{
    {"QuadIn", Tween::CurveQuadIn},
    {"QuadOut", Tween::CurveQuadOut},
    {"QuadInOut", Tween::CurveQuadInOut},
    {"CubicIn", Tween::CurveCubicIn},
    {"CubicOut", Tween::CurveCubicOut},
    {"CubicInOut", Tween::CurveCubicInOut},
    {"QuartIn", Tween::CurveQuartIn},
    {"QuartOut", Tween::CurveQuartOut},
    {"QuartInOut", Tween::CurveQuartInOut},
    {"QuintIn", Tween::CurveQuintIn},
    {"QuintOut", Tween::CurveQuintOut},
    {"QuintInOut", Tween::CurveQuintInOut},
    {"SineIn", Tween::CurveSineIn},
    {"SineOut", Tween::CurveSineOut},
    {"SineInOut", Tween::CurveSineInOut},
    {"ExpoIn", Tween::CurveExpoIn},
    {"ExpoOut", Tween::CurveExpoOut},
    {"ExpoInOut", Tween::CurveExpoInOut},
    {"CircIn", Tween::CurveCircIn},
    {"CircOut", Tween::CurveCircOut},
    {"CircInOut", Tween::CurveCircInOut},
    {"Linear", Tween::CurveLinear},
    {"Springback", Tween::CurveSpringback},
    {"BounceIn", Tween::CurveBounceIn},
    {"BounceOut", Tween::CurveBounceOut},
    {"BounceInOut", Tween::CurveBounceInOut},
    {"BackIn", Tween::CurveBackIn},
    {"BackOut", Tween::CurveBackOut},
    {"BackInOut", Tween::CurveBackInOut},
    {"ElasticIn", Tween::CurveElasticIn},
    {"ElasticOut", Tween::CurveElasticOut},
    {"ElasticInOut", Tween::CurveElasticInOut},
    {"Punch", nullptr},
}};

}  // namespace

namespace TweenCurves {

EaseCallback Select(TweenEase ease) {
    const auto index = static_cast<std::size_t>(ease);
    // The bounds test must come first, as it protects the lookup. An empty result covers both an
    // unknown number and punch, so callers have to test it before use.
    if (index >= Curves.size() || !Curves[index].curve) return {};
    return Curves[index].curve;
}

std::optional<TweenEase> Parse(std::string_view name) {
    for (std::size_t i = 0; i < Curves.size(); ++i) {
        // Letter case is ignored, so "quadin" gives the first ease. "Punch" is found too, although
        // Select has no curve for it, and an unknown name gives nullopt.
        if (Strings::EqualsIgnoreCase(Curves[i].name, name)) return static_cast<TweenEase>(i);
    }
    return std::nullopt;
}

}  // namespace TweenCurves

}  // namespace undercut
