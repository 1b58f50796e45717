#pragma once

#include <array>

namespace undercut {

/// A value at five places across the road, from -1 at the left edge to 1 at the right.
class LateralProfile {
public:
    static constexpr int kSampleCount = 5;

    static constexpr float SamplePosition(int index) {
        return static_cast<float>(index) * (2.0f / (kSampleCount - 1)) - 1;
    }
    /// The sample nearest to a position.
    static int IndexOf(float position);

    /// 0 outside the samples.
    float Get(int index) const { return index >= 0 && index < kSampleCount ? values[index] : 0; }
    void Set(int index, float value) { values.at(index) = value; }
    void Clear() { values = {}; }
    /// The same values to the bit, so that whatever was worked out from one profile holds for the other.
    bool IsIdentical(const LateralProfile& other) const;

    /// Replaces the profile by a triangle that falls to 0 at both edges.
    void SetPeak(float position, float height);
    /// Raises the profile to a plateau with sloping sides. Radius and falloff are shares of the road's width.
    void Spread(float position, float height, float radius, float falloff);
    void Smooth();
    /// Where the trends on the two sides of a sample meet; 0 when they do not.
    float FindSlopeCrossing(int index) const;

private:
    float GetSlopeTowards(int index, int side) const;

    std::array<float, kSampleCount> values{};
};

}  // namespace undercut
