#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Math.h"
#include "base/Vector.h"

/// The game's own small numeric operations. Rounding is half to even unless said otherwise.
namespace undercut::MathUtility {

// Tolerances.
bool IsZero(float x);  // Within 1e-5.
bool Approximately(float a, float b, float tolerance);
bool IsNonZeroVector(Vector3 v);

// Rounding. A step of 0 counts as 1.
int RoundToThousand(int x);  // Halves go up.
int RoundToThousandF(float x);
int RoundTo100000(int x);  // Halves go up; negative values go towards zero.
float RoundToTenth(float x);
float RoundToDecimals(float x, float decimals);
float RoundWithFactor(float x, float factor);
float RoundToMultiple(float x, float step);
int RoundToMultiple(int x, int step);
float NextMultipleAbove(float x, float step);
int NextMultipleAbove(int x, int step);
float PreviousMultipleBelow(float x, float step);
int PreviousMultipleBelow(int x, int step);
int RoundClamp(float x, int min, int max);

// Mapping and ranges.
/// Note the order: `max` before `min`. Logs an error and gives 0 when they are equal.
float InverseLerp01(float value, float max, float min);
std::int64_t LerpLong(std::int64_t a, std::int64_t b, float t);
float DistanceOutsideRange(float x, float min, float max);
/// Below `min` gives `max`, and above `max` gives `min`.
int Wrap(int value, int min, int max);
/// Sorts ranges (x to y) and joins those that overlap; gives their new count.
int MergeRanges(std::vector<Vector2>& ranges);
int CompareByX(Vector2 a, Vector2 b);

// Statistics; 0 for no values.
float Average(std::span<const int> values);
float Average(std::span<const float> values);
float Variance(std::span<const int> values);
float StandardDeviation(std::span<const int> values);

/// `lineDirection` is of unit length. False, and a zero intersection, for a line parallel to the plane.
bool LinePlaneIntersection(Vector3& intersection, Vector3 linePoint, Vector3 lineDirection, Vector3 planeNormal,
                           Vector3 planePoint);

}  // namespace undercut::MathUtility

namespace undercut::GameUtility {

/// The value held to `inMin`..`inMax` and carried over onto `outMin`..`outMax`; `outMin` for an empty input range.
constexpr float Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    if (inMax == inMin) return outMin;
    return outMin + (outMax - outMin) * (Math::Clamp(value, inMin, inMax) - inMin) / (inMax - inMin);
}

// The straight line through (x0, y0).
constexpr float LineValueAt(float x, float x0, float y0, float slope) {
    return x * slope + (y0 - x0 * slope);
}
constexpr float LineInverse(float y, float x0, float y0, float slope) {
    return (y - (y0 - x0 * slope)) / slope;
}
inline float LineThroughPoints(float x, float x0, float y0, float x1, float y1) {
    return LineValueAt(x, x0, y0, (y1 - y0) / (x1 - x0));
}

}  // namespace undercut::GameUtility
