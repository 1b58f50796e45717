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

/// The one of `Tween`'s curves that `ease` picks; none for a number without one, punch included.
EaseCallback Select(TweenEase ease);
/// By the enumerator's name in any case.
std::optional<TweenEase> Parse(std::string_view name);

}  // namespace TweenCurves

}  // namespace undercut
