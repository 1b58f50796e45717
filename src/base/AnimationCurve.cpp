/*
 * Keeps keys in order of time and finds a value by binary search for the two keys around a moment,
 * then by blending their values and slopes. The constructor sorts and AddKey inserts in place, so
 * the search can rely on the order.
 */
#include "base/AnimationCurve.h"

#include <algorithm>

#include "base/Lists.h"

namespace undercut {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    std::ranges::stable_sort(this->keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero, so they give a flat slope. From (0, 0) to (2, 10) the
    // slope is 5.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

int AnimationCurve::AddKey(float time, float value) {
    auto place = std::ranges::lower_bound(keys, time, {}, &Keyframe::time);
    if (place != keys.end() && place->time == time) return -1;
    place = keys.insert(place, {time, value});
    const auto index = static_cast<int>(place - keys.begin());
    // The new key is a neighbour of the keys beside it, so their slopes are replaced as well,
    // including any given to the constructor.
    for (int i = std::max(index - 1, 0); i <= std::min(index + 1, Count(keys) - 1); ++i) SmoothTangents(i);
    return index;
}

void AnimationCurve::SmoothTangents(int index) {
    // At either end the index is clamped to the key itself, which makes the slope one-sided, and 0
    // for a lone key.
    const Keyframe& before = At(keys, std::max(index - 1, 0));
    const Keyframe& after = At(keys, std::min(index + 1, Count(keys) - 1));
    Keyframe& key = At(keys, index);
    key.inTangent = key.outTangent =
        after.time > before.time ? (after.value - before.value) / (after.time - before.time) : 0;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than the time, so the span below is above zero even where
    // two keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // With flat slopes from 0 to 10, t = 0.25 gives 0.0625 * 2.5 * 10 = 1.5625.
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->inTangent);
}

}  // namespace undercut
