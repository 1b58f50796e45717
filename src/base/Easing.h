/*
 * Names the easing curves and offers each one both as an enumerator and as a callable constant.
 * Code that picks a curve at run time passes an `EaseType` to the functions; code that knows its
 * curve calls the constant. A constant holds nothing but its type and forwards to the same
 * functions, so both ways give equal results for the same unclamped progress.
 */
#pragma once

#include "base/Vector.h"

namespace undercut {

// clang-format off
enum class EaseType {
    // Stands outside the groups of four, so the grouped numbers start at 1.
    Linear = 0,
    // The numbers are calculated with: 1 + 4 * family + mode, with In, Out, InOut and OutIn as
    // modes 0 to 3. A new family needs four values in this order.
    QuadIn = 1, QuadOut = 2, QuadInOut = 3, QuadOutIn = 4,
    CubicIn = 5, CubicOut = 6, CubicInOut = 7, CubicOutIn = 8,
    QuartIn = 9, QuartOut = 10, QuartInOut = 11, QuartOutIn = 12,
    QuintIn = 13, QuintOut = 14, QuintInOut = 15, QuintOutIn = 16,
    // `SineOutIn` has a formula of its own and does not join two halves like the other OutIn
    // curves.
    SineIn = 17, SineOut = 18, SineInOut = 19, SineOutIn = 20,
    ExpoIn = 21, ExpoOut = 22, ExpoInOut = 23, ExpoOutIn = 24,
    CircIn = 25, CircOut = 26, CircInOut = 27, CircOutIn = 28,
    ElasticIn = 29, ElasticOut = 30, ElasticInOut = 31, ElasticOutIn = 32,
    BounceIn = 33, BounceOut = 34, BounceInOut = 35, BounceOutIn = 36,
    // `BackOutIn` is the upper bound of the known types, so a family added after it must move that
    // check too.
    BackIn = 37, BackOut = 38, BackInOut = 39, BackOutIn = 40,
};
// clang-format on

/// Curves that shape a progress `t` between two values. An unknown type gives 0. The Expo and Elastic curves miss
/// their ends by up to a thousandth.
namespace Easing {

/// Clamps `t` to 0..1.
float Ease(EaseType type, float start, float end, float t);
float EaseUnclamped(EaseType type, float start, float end, float t);
/// Does not clamp `t`.
Vector3 EaseVector3(EaseType type, Vector3 start, Vector3 end, float t);

/// One curve, called as `Easing::QuadIn(start, end, t)`; it does not clamp `t`.
struct Curve {
    // Settles the curve; the type of the arguments then settles whether floats or vectors are
    // eased.
    EaseType type;

    float operator()(float start, float end, float t) const { return EaseUnclamped(type, start, end, t); }
    Vector3 operator()(Vector3 start, Vector3 end, float t) const { return EaseVector3(type, start, end, t); }
};

inline constexpr Curve Linear{EaseType::Linear};
// From 0 to 100, `QuadIn` is at 25 halfway.
inline constexpr Curve QuadIn{EaseType::QuadIn};
// The mirror image, at 75 halfway.
inline constexpr Curve QuadOut{EaseType::QuadOut};
// Slow at both ends: 12.5 at t = 0.25.
inline constexpr Curve QuadInOut{EaseType::QuadInOut};
// Slow in the middle: 37.5 at t = 0.25.
inline constexpr Curve QuadOutIn{EaseType::QuadOutIn};
inline constexpr Curve CubicIn{EaseType::CubicIn};
inline constexpr Curve CubicOut{EaseType::CubicOut};
inline constexpr Curve CubicInOut{EaseType::CubicInOut};
inline constexpr Curve CubicOutIn{EaseType::CubicOutIn};
inline constexpr Curve QuartIn{EaseType::QuartIn};
inline constexpr Curve QuartOut{EaseType::QuartOut};
inline constexpr Curve QuartInOut{EaseType::QuartInOut};
inline constexpr Curve QuartOutIn{EaseType::QuartOutIn};
inline constexpr Curve QuintIn{EaseType::QuintIn};
inline constexpr Curve QuintOut{EaseType::QuintOut};
inline constexpr Curve QuintInOut{EaseType::QuintInOut};
inline constexpr Curve QuintOutIn{EaseType::QuintOutIn};
inline constexpr Curve SineIn{EaseType::SineIn};
inline constexpr Curve SineOut{EaseType::SineOut};
inline constexpr Curve SineInOut{EaseType::SineInOut};
inline constexpr Curve SineOutIn{EaseType::SineOutIn};
// Stays low for long: about 0.031 of the way at t = 0.5.
inline constexpr Curve ExpoIn{EaseType::ExpoIn};
inline constexpr Curve ExpoOut{EaseType::ExpoOut};
inline constexpr Curve ExpoInOut{EaseType::ExpoInOut};
inline constexpr Curve ExpoOutIn{EaseType::ExpoOutIn};
// Follows a quarter circle: 1 - 0.8 = 0.2 at t = 0.6.
inline constexpr Curve CircIn{EaseType::CircIn};
inline constexpr Curve CircOut{EaseType::CircOut};
inline constexpr Curve CircInOut{EaseType::CircInOut};
inline constexpr Curve CircOutIn{EaseType::CircOutIn};
// Swings past the start on its way, to about -0.35 at t = 0.85.
inline constexpr Curve ElasticIn{EaseType::ElasticIn};
inline constexpr Curve ElasticOut{EaseType::ElasticOut};
inline constexpr Curve ElasticInOut{EaseType::ElasticInOut};
inline constexpr Curve ElasticOutIn{EaseType::ElasticOutIn};
// Unlike Elastic and Back, the Bounce curves stay between their two values while `t` is in 0..1.
inline constexpr Curve BounceIn{EaseType::BounceIn};
inline constexpr Curve BounceOut{EaseType::BounceOut};
inline constexpr Curve BounceInOut{EaseType::BounceInOut};
inline constexpr Curve BounceOutIn{EaseType::BounceOutIn};
inline constexpr Curve BackIn{EaseType::BackIn};
// Overshoots the end before settling: about 1.088 at t = 0.5.
inline constexpr Curve BackOut{EaseType::BackOut};
inline constexpr Curve BackInOut{EaseType::BackInOut};
inline constexpr Curve BackOutIn{EaseType::BackOutIn};

}  // namespace Easing

}  // namespace undercut
