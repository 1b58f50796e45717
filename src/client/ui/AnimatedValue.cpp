/*
 * Moves a value from where it stands to a target, one `Update` at a time. Each start records the
 * two ends and sets the elapsed time to zero; updates then wait out the delay, ease by the share
 * of the duration that has passed, and stop on the target.
 */
#include "client/ui/AnimatedValue.h"

#include "base/Math.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"

namespace undercut {

void AnimatedValue::AnimateTo(bool immediate, EaseType ease, float target, float delaySeconds, float durationSeconds) {
    // These are stored even if the target turns out to be reached already, and they are what a
    // later `AnimateToTarget` uses.
    easeType = ease;
    delay = delaySeconds;
    duration = durationSeconds;
    AnimateToTarget(immediate, target);
}

void AnimatedValue::Reset(bool immediate, EaseType ease, float start, float target, float delaySeconds,
                          float durationSeconds) {
    value = from = to = start;
    AnimateTo(immediate, ease, target, delaySeconds, durationSeconds);
}

void AnimatedValue::AnimateToTarget(bool immediate, float target) {
    if (immediate) {
        if (Math::Approximately(target, value)) return;
        value = target;
    } else {
        // Only an arrived value ignores a repeated target. Halfway from 0 to 10, asking for 10
        // again starts anew from 5, delay included.
        if (Math::Approximately(target, to) && Math::Approximately(value, to)) return;
        from = value;
        to = target;
    }
    SetAnimating(!immediate);
}

void AnimatedValue::SetAnimating(bool isAnimating) {
    animating = isAnimating;
    elapsed = 0;
}

void AnimatedValue::Update() {
    if (!animating) return;
    elapsed += GetFrameSeconds();
    if (elapsed <= delay) return;
    // With a delay of 1 and a duration of 2, an elapsed time of 2 gives 0.5. A duration of 0
    // arrives as soon as the delay is over.
    const float progress = duration > 0 ? Math::Clamp01((elapsed - delay) / duration) : 1;
    value = Easing::Ease(easeType, from, to, progress);
    if (Math::Approximately(progress, 1)) {
        // Ends exactly on the target, whatever the easing returned.
        value = to;
        SetAnimating(false);
    }
}

float AnimatedValue::GetFrameSeconds() const {
    // `HasGame` is asked before the state manager, so that no state is looked up without a game.
    const bool followsGame =
        !useTimeScale && Game::HasGame() && GameStateManager::Current().get_CurrentState().IsTimeRunning();
    return followsGame ? GameClock::GetDeltaTime() : GameClock::GetClampedUnscaledDelta();
}

}  // namespace undercut
