/*
 * Rounds, maps and merges numbers and ranges, and computes simple statistics, without keeping
 * state. The step-based functions first pass their step through UsableStep, which keeps a zero out
 * of the divisions and remainders that follow. The integer versions divide as floats and return to
 * int through the saturating conversions of Math. The averages and the variance all rest on Mean.
 */
#include "base/MathUtility.h"

#include <algorithm>
#include <numeric>

#include "base/Log.h"

namespace undercut::MathUtility {
namespace {

float UsableStep(float step) {
    // The tolerance is relative to the step itself, so only zero and the very smallest subnormal
    // steps are replaced; 0.000001 stays as it is.
    return Math::Approximately(step, 0) ? 1 : step;
}
int UsableStep(int step) {
    return step == 0 ? 1 : step;
}
// Divides as floats, so that the fraction survives for the caller to round: 7 / 2 is 3.5, not 3.
float Ratio(int x, int step) {
    return static_cast<float>(x) / static_cast<float>(step);
}

// Sums in float for integers too, because the start value 0.0f sets the type of the sum.
template <class Number>
float Mean(std::span<const Number> values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

}  // namespace

bool IsZero(float x) {
    return std::abs(static_cast<double>(x)) < 1e-5;
}

bool Approximately(float a, float b, float tolerance) {
    return tolerance >= std::abs(a - b);
}

bool IsNonZeroVector(Vector3 v) {
    return v.SqrMagnitude() >= 9.999999494757506e-11;
}

int RoundToThousand(int x) {
    return (x + 500) / 1000 * 1000;
}

int RoundToThousandF(float x) {
    return RoundToThousand(Math::RoundToInt(x));
}

int RoundTo100000(int x) {
    const int rest = x % 100'000;
    // 250,000 has a rest of 50,000 and goes to 300,000. The rest of a negative value is negative
    // too and takes the first branch: -70,000 gives 0.
    return rest < 50'000 ? x - rest : x + 100'000 - rest;
}

float RoundToTenth(float x) {
    return RoundWithFactor(x, 10);
}

float RoundToDecimals(float x, float decimals) {
    return RoundWithFactor(x, std::pow(10.0f, decimals));
}

float RoundWithFactor(float x, float factor) {
    return Math::Round(x * factor) / factor;
}

float RoundToMultiple(float x, float step) {
    step = UsableStep(step);
    return step * Math::Round(x / step);
}

int RoundToMultiple(int x, int step) {
    step = UsableStep(step);
    return step * Math::RoundToInt(Ratio(x, step));
}

float NextMultipleAbove(float x, float step) {
    step = UsableStep(step);
    // The result lies strictly above x for a positive step: with step 5, 12 gives 15 and so does
    // 10, which ceil alone would leave at 10.
    return std::fmod(x, step) == 0 ? x + step : step * std::ceil(x / step);
}

int NextMultipleAbove(int x, int step) {
    step = UsableStep(step);
    return x % step == 0 ? x + step : step * Math::CeilToInt(Ratio(x, step));
}

float PreviousMultipleBelow(float x, float step) {
    step = UsableStep(step);
    // The mirror case, strictly below for a positive step: with step 5, 12 gives 10 and 10 gives
    // 5.
    return std::fmod(x, step) == 0 ? x - step : step * std::floor(x / step);
}

int PreviousMultipleBelow(int x, int step) {
    step = UsableStep(step);
    return x % step == 0 ? x - step : step * Math::FloorToInt(Ratio(x, step));
}

int RoundClamp(float x, int min, int max) {
    return Math::Clamp(Math::RoundToInt(x), min, max);
}

// Places min at 0 and max at 1, also when max is the smaller of the two. With max 100 and min 0, a
// value of 25 gives 0.25.
float InverseLerp01(float value, float max, float min) {
    if (max == min) Log::Error("A value cannot be placed in an empty range");
    return Math::InverseLerp(min, max, value);
}

std::int64_t LerpLong(std::int64_t a, std::int64_t b, float t) {
    t = Math::Clamp01(t);
    // Weighs both ends in double, because a float t alone would reduce the amounts to float
    // precision. The cast drops the fraction: halfway from 0 to 5 gives 2.
    return static_cast<std::int64_t>(static_cast<double>(b) * t + static_cast<double>(a) * (1 - t));
}

float DistanceOutsideRange(float x, float min, float max) {
    return x < min ? min - x : x > max ? x - max : 0;
}

int Wrap(int value, int min, int max) {
    // Jumps to the opposite end however far the value overshoots, unlike a modulo: in 0..3, a
    // value of 5 gives 0, not 1.
    return value < min ? max : value > max ? min : value;
}

int CompareByX(Vector2 a, Vector2 b) {
    // Not-a-number sorts before every number and equals itself. Without this rule it would compare
    // equal to everything, which is not a consistent order for the sort in MergeRanges.
    if (std::isnan(a.x) || std::isnan(b.x)) return std::isnan(b.x) - std::isnan(a.x);
    return (a.x > b.x) - (a.x < b.x);
}

int MergeRanges(std::vector<Vector2>& ranges) {
    std::ranges::stable_sort(ranges, [](Vector2 a, Vector2 b) { return CompareByX(a, b) < 0; });
    std::vector<Vector2> merged;
    for (const Vector2 range : ranges) {
        // After sorting by start, only the last merged range can overlap the next one. Ranges that
        // merely touch stay apart: (1, 3) and (3, 5) remain two, while (1, 4) and (3, 5) become
        // (1, 5).
        if (!merged.empty() && merged.back().y > range.x) {
            // The larger end wins, because the earlier range may enclose this one.
            merged.back().y = std::max(merged.back().y, range.y);
        } else {
            merged.push_back(range);
        }
    }
    ranges = std::move(merged);
    return static_cast<int>(ranges.size());
}

float Average(std::span<const int> values) {
    return Mean(values);
}

float Average(std::span<const float> values) {
    return Mean(values);
}

// Divides by the full count, not by one less: 2 and 4 have mean 3 and variance 1.
float Variance(std::span<const int> values) {
    const float mean = Mean(values);
    std::vector<float> squares;
    for (const int value : values) squares.push_back(Math::Square(static_cast<float>(value) - mean));
    return Mean<float>(squares);
}

float StandardDeviation(std::span<const int> values) {
    return std::sqrt(Variance(values));
}

bool LinePlaneIntersection(Vector3& intersection, Vector3 linePoint, Vector3 lineDirection, Vector3 planeNormal,
                           Vector3 planePoint) {
    intersection = Vector3::Zero;
    const float approach = Vector3::Dot(lineDirection, planeNormal);
    if (approach == 0) return false;
    intersection =
        linePoint + lineDirection.Normalized() * (Vector3::Dot(planePoint - linePoint, planeNormal) / approach);
    return true;
}

}  // namespace undercut::MathUtility
