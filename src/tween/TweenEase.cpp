#include "tween/TweenEase.h"

#include <array>
#include <cmath>

#include "base/Math.h"
#include "base/Strings.h"

namespace undercut::TweenCurves {
namespace {

constexpr float HalfPi = 1.5707964f;
constexpr float Overshoot = 1.70158f;
constexpr float InOutOvershoot = 2.5949094f;  // Overshoot x 1.525.
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticShift = 0.075f;  // A quarter period.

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

float Wave(float u) {
    return std::sin((u - ElasticShift) * Math::TwoPi / ElasticPeriod);
}

}  // namespace

float Linear(float s, float e, float t) {
    return s + (e - s) * Math::Clamp01(t);
}

float Springback(float s, float e, float t) {
    t = Math::Clamp01(t);
    const float r = 1 - t;
    return s + (e - s) * (t + std::sin(Math::Pi * t * (0.2f + 2.5f * t * t * t)) * std::pow(r, 2.2f)) * (1 + 1.2f * r);
}

float QuadIn(float s, float e, float t) {
    return s + (e - s) * t * t;
}
float QuadOut(float s, float e, float t) {
    return s - (e - s) * t * (t - 2);
}
float QuadInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s + d / 2 * v * v;
    const float w = v - 1;
    return s - d / 2 * (w * (w - 2) - 1);
}

float CubicIn(float s, float e, float t) {
    return s + (e - s) * t * t * t;
}
float CubicOut(float s, float e, float t) {
    const float u = t - 1;
    return s + (e - s) * (u * u * u + 1);
}
float CubicInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s + d / 2 * v * v * v;
    const float x = v - 2;
    return s + d / 2 * (x * x * x + 2);
}

float QuartIn(float s, float e, float t) {
    return s + (e - s) * t * t * t * t;
}
float QuartOut(float s, float e, float t) {
    const float u = t - 1;
    return s - (e - s) * (u * u * u * u - 1);
}
float QuartInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s + d / 2 * v * v * v * v;
    const float x = v - 2;
    return s - d / 2 * (x * x * x * x - 2);
}

float QuintIn(float s, float e, float t) {
    return s + (e - s) * t * t * t * t * t;
}
float QuintOut(float s, float e, float t) {
    const float u = t - 1;
    return s + (e - s) * (u * u * u * u * u + 1);
}
float QuintInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s + d / 2 * v * v * v * v * v;
    const float x = v - 2;
    return s + d / 2 * (x * x * x * x * x + 2);
}

float SineIn(float s, float e, float t) {
    const float d = e - s;
    return s + d - d * std::cos(t * HalfPi);
}
float SineOut(float s, float e, float t) {
    return s + (e - s) * std::sin(t * HalfPi);
}
float SineInOut(float s, float e, float t) {
    return s - (e - s) / 2 * (std::cos(Math::Pi * t) - 1);
}

float ExpoIn(float s, float e, float t) {
    return s + (e - s) * std::exp2(10 * (t - 1));
}
float ExpoOut(float s, float e, float t) {
    return s + (e - s) * (1 - std::exp2(-10 * t));
}
float ExpoInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s + d / 2 * std::exp2(10 * (v - 1));
    return s + d / 2 * (2 - std::exp2(-10 * (v - 1)));
}

float CircIn(float s, float e, float t) {
    return s - (e - s) * (std::sqrt(1 - t * t) - 1);
}
float CircOut(float s, float e, float t) {
    const float u = t - 1;
    return s + (e - s) * std::sqrt(1 - u * u);
}
float CircInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s - d / 2 * (std::sqrt(1 - v * v) - 1);
    const float x = v - 2;
    return s + d / 2 * (std::sqrt(1 - x * x) + 1);
}

float BounceIn(float s, float e, float t) {
    return s + (e - s) * (1 - Bounce(1 - t));
}
float BounceOut(float s, float e, float t) {
    return s + (e - s) * Bounce(t);
}
float BounceInOut(float s, float e, float t) {
    const float d = e - s;
    if (t < 0.5f) return s + d / 2 * (1 - Bounce(1 - 2 * t));
    return s + d / 2 + d / 2 * Bounce(2 * t - 1);
}

float BackIn(float s, float e, float t) {
    return s + (e - s) * t * t * ((Overshoot + 1) * t - Overshoot);
}
float BackOut(float s, float e, float t) {
    const float u = t - 1;
    return s + (e - s) * (u * u * ((Overshoot + 1) * u + Overshoot) + 1);
}
float BackInOut(float s, float e, float t) {
    const float v = 2 * t;
    const float d = e - s;
    if (v < 1) return s + d / 2 * v * v * ((InOutOvershoot + 1) * v - InOutOvershoot);
    const float x = v - 2;
    return s + d / 2 * (x * x * ((InOutOvershoot + 1) * x + InOutOvershoot) + 2);
}

float ElasticIn(float s, float e, float t) {
    if (t == 0) return s;
    if (t == 1) return e;
    const float u = t - 1;
    return s - (e - s) * std::exp2(10 * u) * Wave(u);
}
float ElasticOut(float s, float e, float t) {
    if (t == 0) return s;
    if (t == 1) return e;
    return e + (e - s) * std::exp2(-10 * t) * Wave(t);
}
float ElasticInOut(float s, float e, float t) {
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

struct Entry {
    std::string_view name;
    CurveFunction curve;
};

// By ease number; punch, the last, has no curve of its own.
constexpr std::array<Entry, 33> Curves{{
    {"QuadIn", QuadIn},         {"QuadOut", QuadOut},           {"QuadInOut", QuadInOut},
    {"CubicIn", CubicIn},       {"CubicOut", CubicOut},         {"CubicInOut", CubicInOut},
    {"QuartIn", QuartIn},       {"QuartOut", QuartOut},         {"QuartInOut", QuartInOut},
    {"QuintIn", QuintIn},       {"QuintOut", QuintOut},         {"QuintInOut", QuintInOut},
    {"SineIn", SineIn},         {"SineOut", SineOut},           {"SineInOut", SineInOut},
    {"ExpoIn", ExpoIn},         {"ExpoOut", ExpoOut},           {"ExpoInOut", ExpoInOut},
    {"CircIn", CircIn},         {"CircOut", CircOut},           {"CircInOut", CircInOut},
    {"Linear", Linear},         {"Springback", Springback},     {"BounceIn", BounceIn},
    {"BounceOut", BounceOut},   {"BounceInOut", BounceInOut},   {"BackIn", BackIn},
    {"BackOut", BackOut},       {"BackInOut", BackInOut},       {"ElasticIn", ElasticIn},
    {"ElasticOut", ElasticOut}, {"ElasticInOut", ElasticInOut}, {"Punch", nullptr},
}};

}  // namespace

EaseCallback Select(TweenEase ease) {
    const auto index = static_cast<std::size_t>(ease);
    if (index >= Curves.size() || !Curves[index].curve) return {};
    return Curves[index].curve;
}

std::optional<TweenEase> Parse(std::string_view name) {
    for (std::size_t i = 0; i < Curves.size(); ++i) {
        if (Strings::EqualsIgnoreCase(Curves[i].name, name)) return static_cast<TweenEase>(i);
    }
    return std::nullopt;
}

}  // namespace undercut::TweenCurves
