#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace undercut {

/// The tween library's own curves, one number each. `Punch` picks no curve: punch tweens shape themselves.
// clang-format off
enum class TweenEase {
    QuadIn = 0, QuadOut = 1, QuadInOut = 2,
    CubicIn = 3, CubicOut = 4, CubicInOut = 5,
    QuartIn = 6, QuartOut = 7, QuartInOut = 8,
    QuintIn = 9, QuintOut = 10, QuintInOut = 11,
    SineIn = 12, SineOut = 13, SineInOut = 14,
    ExpoIn = 15, ExpoOut = 16, ExpoInOut = 17,
    CircIn = 18, CircOut = 19, CircInOut = 20,
    Linear = 21, Springback = 22,
    BounceIn = 23, BounceOut = 24, BounceInOut = 25,
    BackIn = 26, BackOut = 27, BackInOut = 28,
    ElasticIn = 29, ElasticOut = 30, ElasticInOut = 31,
    Punch = 32,
};
// clang-format on

/// A curve from `start` to `end` at `t`, which it does not clamp (the linear curve does).
using EaseCallback = std::function<float(float start, float end, float t)>;

namespace TweenCurves {

float Linear(float s, float e, float t);
float Springback(float s, float e, float t);
float QuadIn(float s, float e, float t);
float QuadOut(float s, float e, float t);
float QuadInOut(float s, float e, float t);
float CubicIn(float s, float e, float t);
float CubicOut(float s, float e, float t);
float CubicInOut(float s, float e, float t);
float QuartIn(float s, float e, float t);
float QuartOut(float s, float e, float t);
float QuartInOut(float s, float e, float t);
float QuintIn(float s, float e, float t);
float QuintOut(float s, float e, float t);
float QuintInOut(float s, float e, float t);
float SineIn(float s, float e, float t);
float SineOut(float s, float e, float t);
float SineInOut(float s, float e, float t);
/// Starts a thousandth of the way in.
float ExpoIn(float s, float e, float t);
/// Ends a thousandth short.
float ExpoOut(float s, float e, float t);
float ExpoInOut(float s, float e, float t);
float CircIn(float s, float e, float t);
float CircOut(float s, float e, float t);
float CircInOut(float s, float e, float t);
float BounceIn(float s, float e, float t);
float BounceOut(float s, float e, float t);
float BounceInOut(float s, float e, float t);
float BackIn(float s, float e, float t);
float BackOut(float s, float e, float t);
float BackInOut(float s, float e, float t);
/// The elastic curves meet their ends exactly.
float ElasticIn(float s, float e, float t);
float ElasticOut(float s, float e, float t);
float ElasticInOut(float s, float e, float t);

/// The curve of `ease`; none for a number without one, punch included.
EaseCallback Select(TweenEase ease);
/// By the enumerator's name in any case.
std::optional<TweenEase> Parse(std::string_view name);

}  // namespace TweenCurves

}  // namespace undercut
