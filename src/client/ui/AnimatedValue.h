#pragma once

#include "base/Easing.h"

namespace undercut {

/// Eases one number towards a target, as its owner calls `Update`. While a session runs it follows the game's clock,
/// and so stands still in a pause, unless `useTimeScale` is set.
class AnimatedValue {
public:
    /// With `immediate` it jumps, and `GetTarget` keeps the earlier target. Times are in seconds.
    void AnimateTo(bool immediate, EaseType ease, float target, float delaySeconds, float durationSeconds);
    /// Starts over from `start`.
    void Reset(bool immediate, EaseType ease, float start, float target, float delaySeconds, float durationSeconds);
    /// With the easing and times last given.
    void AnimateToTarget(bool immediate, float target);
    /// Stops where it stands, or runs the latest animation again from its beginning.
    void SetAnimating(bool isAnimating);
    void Update();

    float GetValue() const { return value; }
    float GetTarget() const { return to; }
    bool IsAnimating() const { return animating; }

    EaseType easeType = EaseType::Linear;
    float delay = 0;
    float duration = 1;
    bool useTimeScale = false;  // Always follow real time.

private:
    float GetFrameSeconds() const;

    bool animating = false;
    float elapsed = 0;  // Includes the delay.
    float value = 0;
    float from = 0;
    float to = 0;
};

}  // namespace undercut
