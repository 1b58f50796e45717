#include "model/race/steering/LateralProfile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "base/Lists.h"
#include "base/Math.h"

namespace undercut {

namespace {

// Smoothing in place leans to the left. A light kernel keeps that from pulling a lone car off the racing line.
constexpr std::array kSmoothingKernel{0.005f, 0.02f, 0.95f, 0.02f, 0.005f};

/// From 0 at the left edge to 1 at the right.
constexpr float ToUnit(float position) {
    return (position + 1) / 2;
}

}  // namespace

int LateralProfile::IndexOf(float position) {
    return Math::Clamp(Math::RoundToInt(ToUnit(position) * (kSampleCount - 1)), 0, kSampleCount - 1);
}

bool LateralProfile::IsIdentical(const LateralProfile& other) const {
    using Bits = std::array<std::uint32_t, kSampleCount>;
    return std::bit_cast<Bits>(values) == std::bit_cast<Bits>(other.values);
}

void LateralProfile::SetPeak(float position, float height) {
    const float peak = ToUnit(position);
    for (int i = 0; i < kSampleCount; ++i) {
        const float place = ToUnit(SamplePosition(i));
        const float share = place < peak ? place / peak : place > peak ? 1 - (place - peak) / (1 - peak) : 1;
        values[i] = height * Math::Clamp01(share);
    }
}

void LateralProfile::Spread(float position, float height, float radius, float falloff) {
    for (int i = 0; i < kSampleCount; ++i) {
        const float beyond = std::abs(ToUnit(SamplePosition(i)) - ToUnit(position)) - radius;
        if (beyond <= falloff) values[i] = std::max(values[i], beyond <= 0 ? height : height * (1 - beyond / falloff));
    }
}

void LateralProfile::Smooth() {
    constexpr int reach = Count(kSmoothingKernel) / 2;
    for (int i = 0; i < kSampleCount; ++i) {
        float sum = 0;
        for (int k = 0; k < Count(kSmoothingKernel); ++k)
            sum += values[Math::Clamp(i - reach + k, 0, kSampleCount - 1)] * kSmoothingKernel[k];
        values[i] = sum;
    }
}

/// The mean rise per sample on the way in from the left (-1) or right (1); level stretches do not count.
float LateralProfile::GetSlopeTowards(int index, int side) const {
    float sum = 0;
    int count = 0;
    for (int step = 1; step <= 3; ++step) {
        const float rise = Get(index + side * step) - Get(index + side * (step + 1));
        sum += rise;
        if (std::abs(rise) >= 1e-5f) ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : 0;
}

float LateralProfile::FindSlopeCrossing(int index) const {
    const float left = SamplePosition(index - 1);
    const float right = SamplePosition(index + 1);
    const float leftSlope = GetSlopeTowards(index, -1);
    const float rightSlope = GetSlopeTowards(index, 1);
    if (leftSlope + rightSlope == 0) return 0;

    // Each trend rises by twice its slope on the way to the other side.
    const float share = (Get(index + 1) - Get(index - 1) + 2 * rightSlope) / (2 * (leftSlope + rightSlope));
    return share >= 0 && share <= 1 ? Math::Lerp(left, right, share) : 0;
}

}  // namespace undercut
