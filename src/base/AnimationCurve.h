#pragma once

#include <vector>

namespace undercut {

struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;  // Slopes.
};

/// A function of time given by keys, cubic between them and level beyond the ends.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Gives the key's index, or -1 when one stands at that time already. Its slopes follow its neighbours.
    int AddKey(float time, float value);
    const std::vector<Keyframe>& Keys() const { return keys; }

    /// 0 without keys.
    float Evaluate(float time) const;

private:
    void SmoothTangents(int index);

    std::vector<Keyframe> keys;  // In order of time.
};

}  // namespace undercut
