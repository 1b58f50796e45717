/*
 * Evaluates easing curves and converts points between coordinate systems, keeping no state between
 * calls. The lerps clamp t, turn it into a weight and blend a and b by it. The conversions in
 * space take y as the axis and measure the full-circle angle in the xz plane through PolarAngle,
 * and their inverses expect the same order of components.
 */
#include "geometry/math/ScalarMath.h"

#include <cmath>

#include "base/AnimationCurve.h"

namespace undercut::geometry::ScalarMath {
namespace {

constexpr float HalfPi = 1.5707964f;
constexpr float ThreeHalvesPi = 4.712389f;
constexpr float OneThird = 0.33333334f;

/// The angle of (u, v) from +u towards +v, in [0, 2 pi).
float PolarAngle(float u, float v) {
    // atan covers only the half plane u > 0, so the other quadrants are shifted: (1, -1) gives
    // -0.785 + 2 pi = 5.498, and (-1, 1) gives -0.785 + pi = 2.356. u = 0 is handled apart, as it
    // cannot divide.
    if (u > 0) return v >= 0 ? std::atan(v / u) : std::atan(v / u) + Math::TwoPi;
    if (u < 0) return std::atan(v / u) + Math::Pi;
    return v > 0 ? HalfPi : v < 0 ? ThreeHalvesPi : 0;
}

}  // namespace

float SquareRoot(float x) {
    return std::sqrt(x);
}

float Cube(float x) {
    return x * x * x;
}

float CubeRoot(float x) {
    return std::pow(x, OneThird);
}

float InvSqrt(float x) {
    return x == 0 ? 0 : 1 / std::sqrt(x);
}

float SmoothStep(float x) {
    // Runs from 0 to 1 with zero slope at both ends.
    return x * x * (3 - 2 * x);
}

float OverlappedStep(float x, float overlap, int index, int count) {
    // A single animation starts at once, and one of no length is a step where it starts.
    const float start = count > 1 ? static_cast<float>((1 - overlap) * index / (count - 1.0)) : 0;
    if (overlap == 0) return x >= start ? 1 : 0;
    // With 5 animations of length 0.2 the starts are 0.2 apart and the last ends at 1; at x =
    // 0.25, index 1 has reached (0.25 - 0.2) / 0.2 = 0.25.
    return Math::Clamp01((x - start) / overlap);
}

float SmoothOverlappedStep(float x, float overlap, int index, int count) {
    return SmoothStep(OverlappedStep(x, overlap, index, count));
}

float Gaussian(float x, float amplitude, float center, float width) {
    // `width` is the standard deviation and must not be 0; at that distance from the center the
    // value is about 0.607 of the amplitude.
    return amplitude * std::exp(Square(x - center) / (-2 * width * width));
}

float LerpClamped(float a, float b, float t) {
    return (b - a) * Math::Clamp01(t) + a;
}

float SmoothLerp(float a, float b, float t) {
    return (b - a) * SmoothStep(Math::Clamp01(t)) + a;
}

float SinLerp(float a, float b, float t) {
    return (b - a) * std::sin(Math::Clamp01(t) * HalfPi) + a;
}

float CosLerp(float a, float b, float t) {
    return (b - a) * (1 - std::cos(Math::Clamp01(t) * HalfPi)) + a;
}

float BounceLerp(float a, float b, float t) {
    const float u = Math::Clamp01(t);
    // The sine quickens as u grows, while the power of 1 - u below damps it to nothing at u = 1,
    // so the end is exactly the weight 1. The clamp also keeps that power's base from going
    // negative.
    const float s = std::sin(u * Math::Pi * (u * u * u * 2.5f + 0.2f));
    return (b - a) * (((1 - u) * 1.2f + 1) * (u + s * std::pow(1 - u, 2.2f))) + a;
}

float CurveLerp(const AnimationCurve& curve, float a, float b, float t) {
    // Only the time is clamped, so a curve that leaves [0, 1] carries the result past a or b.
    return (b - a) * curve.Evaluate(Math::Clamp01(t)) + a;
}

float FunctionLerp(const std::function<float(float)>& function, float a, float b, float t) {
    // An empty function throws std::bad_function_call here.
    const float v = function(Math::Clamp01(t));
    return v * b + (1 - v) * a;
}

Vector2 CartesianToPolar(Vector2 point) {
    if (point.x == 0 && point.y == 0) return {};
    return {std::sqrt(point.x * point.x + point.y * point.y), PolarAngle(point.x, point.y)};
}

Vector2 PolarToCartesian(float radius, float angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 CartesianToSpherical(Vector3 point) {
    const float radius = std::sqrt(point.z * point.z + (point.x * point.x + point.y * point.y));
    // Returns early because the inclination divides by the radius.
    if (radius == 0) return {};
    return {radius, PolarAngle(point.x, point.z), std::acos(point.y / radius)};
}

Vector3 SphericalToCartesian(float radius, float azimuth, float inclination) {
    const float across = std::sin(inclination);
    return {across * (radius * std::cos(azimuth)), radius * std::cos(inclination),
            across * (radius * std::sin(azimuth))};
}

Vector3 CartesianToCylindrical(Vector3 point) {
    return {std::sqrt(point.x * point.x + point.z * point.z), PolarAngle(point.x, point.z), point.y};
}

Vector3 CylindricalToCartesian(float radius, float angle, float height) {
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace undercut::geometry::ScalarMath
