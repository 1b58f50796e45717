#pragma once

#include <functional>

#include "base/Vector.h"

namespace undercut {
class AnimationCurve;
}

/// Powers, easing and coordinate systems. Angles are in radians; those that go full circle lie in [0, 2 pi).
namespace undercut::geometry::ScalarMath {

using Math::Square;
float SquareRoot(float x);
float Cube(float x);
/// Not a number for a negative x.
float CubeRoot(float x);
/// 0 for 0.
float InvSqrt(float x);

/// Does not clamp x.
float SmoothStep(float x);
/// The progress at x of one of `count` animations, each `overlap` long, that are spread evenly over [0, 1]. A single
/// one starts at 0; one of no length jumps from 0 to 1 where it starts.
float OverlappedStep(float x, float overlap, int index, int count);
float SmoothOverlappedStep(float x, float overlap, int index, int count);
float Gaussian(float x, float amplitude, float center, float width);

// From a to b, with t clamped to [0, 1].
float LerpClamped(float a, float b, float t);
float SmoothLerp(float a, float b, float t);
float SinLerp(float a, float b, float t);
float CosLerp(float a, float b, float t);
/// Overshoots b and settles back on it.
float BounceLerp(float a, float b, float t);
float CurveLerp(const AnimationCurve& curve, float a, float b, float t);
float FunctionLerp(const std::function<float(float)>& function, float a, float b, float t);

/// Gives (radius, angle).
Vector2 CartesianToPolar(Vector2 point);
Vector2 PolarToCartesian(float radius, float angle);
/// Gives (radius, azimuth from +x towards +z, inclination from +y).
Vector3 CartesianToSpherical(Vector3 point);
Vector3 SphericalToCartesian(float radius, float azimuth, float inclination);
/// Gives (radius, angle from +x towards +z, height along y).
Vector3 CartesianToCylindrical(Vector3 point);
Vector3 CylindricalToCartesian(float radius, float angle, float height);

}  // namespace undercut::geometry::ScalarMath
