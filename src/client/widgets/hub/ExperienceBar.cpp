/*
 * Plays the player's progress from an old level and points to the current ones, then closes
 * itself. Show chooses the start and launches Play, which runs Fill for each stretch; Fill calls
 * Draw frame by frame. Draw also records what is on show, which lets a Show during a run go on
 * from there.
 */
#include "client/widgets/hub/ExperienceBar.h"

#include <cmath>

#include "base/Lists.h"
#include "base/Service.h"
#include "client/ui/AnimatedValue.h"
#include "client/ui/AnimatorParameterIds.h"
#include "client/ui/ScreenKit.h"
#include "model/people/player/PlayerProgression.h"

namespace undercut {

REGISTER_BEHAVIOUR(ExperienceBar);

void ExperienceBar::Wire(Fields& fields) {
    WIRE(fields, animator, levelUpAnimator, levelText, progressText, badgeTint, progressBar);
}

void ExperienceBar::Show(int oldLevel, std::int64_t oldPoints) {
    // Gains come in runs (a race, then its podium): a later one goes on from what is on show, so that a level
    // reached by the first is still marked.
    if (isPlaying) {
        oldLevel = shownLevel;
        oldPoints = shownPoints;
    }
    isPlaying = true;
    SetActive(true);
    // The earlier run has to end before the next begins, or both would draw to the same bar.
    StopAllCoroutines();
    animator->SetBool(AnimatorParameterIds::kOpen, true);
    StartCoroutine(Play(oldLevel, oldPoints));
}

void ExperienceBar::OnDisable() {
    isPlaying = false;  // Its coroutine ends with it.
}

Coroutine ExperienceBar::Play(int oldLevel, std::int64_t oldPoints) {
    constexpr float kLevelUpSeconds = 0.4f, kHoldSeconds = 1.2f;
    // Level and points are read once for the run; a later gain is picked up by the next Show,
    // which starts Play again.
    const int level = Service<PlayerProgression>::Get().GetLevel();
    const std::int64_t points = Service<PlayerProgression>::Get().GetExperience();
    // A gain of several levels is marked once: from level 3 to 5, the bar fills to the end of 3,
    // jumps to the start of 5 and pulses, and level 4 is not drawn.
    if (level != oldLevel) {
        const std::int64_t levelStart = PlayerProgression::GetLevelRange(level).from;
        co_await Fill(oldLevel, oldPoints, PlayerProgression::GetLevelRange(oldLevel).to);
        Draw(level, levelStart);
        levelUpAnimator->SetTrigger("Pulse");
        co_await WaitRealSeconds(kLevelUpSeconds);
        oldPoints = levelStart;
    }
    co_await Fill(level, oldPoints, points);
    co_await WaitRealSeconds(kHoldSeconds);
    animator->SetBool(AnimatorParameterIds::kOpen, false);
    while (!animator->IsInState(AnimatorParameterIds::kClosed)) co_await NextFrame();
    // Hiding waits for the closing animation and leads to OnDisable, which clears `isPlaying`.
    // Until then a Show still counts as part of the run and opens the bar again.
    SetActive(false);
}

Coroutine ExperienceBar::Fill(int level, std::int64_t from, std::int64_t to) {
    constexpr float kFillSeconds = 0.9f;
    AnimatedValue share;
    share.useTimeScale = true;
    share.Reset(false, EaseType::CubicInOut, 0, 1, 0, kFillSeconds);
    Draw(level, from);
    while (share.IsAnimating()) {
        co_await NextFrame();
        share.Update();
        // From 200 to 500, a share of 0.5 draws 350. Only the difference is scaled, so a share of
        // 1 lands on `to`.
        Draw(level, from + std::llround(static_cast<double>(to - from) * share.GetValue()));
    }
}

void ExperienceBar::Draw(int level, std::int64_t points) {
    shownLevel = level;
    shownPoints = points;
    const int colourIndex = PlayerProgression::GetBadgeColourIndex(level);
    GameUtility::SetNumberText(levelText, level);
    badgeTint->SetColour(At(UiPalette::LevelBadgeColoursDark, colourIndex));
    progressText->SetText(PlayerProgression::FormatProgress(level, points));
    progressBar->SetColour(At(UiPalette::LevelBadgeColoursLight, colourIndex));
    progressBar->SetFill(PlayerProgression::GetLevelFraction(level, points));
}

}  // namespace undercut
