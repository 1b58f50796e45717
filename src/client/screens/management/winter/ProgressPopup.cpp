/*
 * Draws the winter as a row of markers along a bar and runs the bar from one step's marker to the
 * next. Show chooses which markers apply, spaces them evenly, plays those up to the starting step
 * as achieved and sets up the tween. Run then moves the bar frame by frame, plays the target
 * marker, holds, hides the panel and calls back. The two share the tween and the target marker's
 * index, which Show must set before Run starts.
 */
#include "client/screens/management/winter/ProgressPopup.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Math.h"
#include "client/app/states/WinterStates.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/labels/SmallLabels.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/season/standings/SeasonAwards.h"

namespace undercut {

REGISTER_BEHAVIOUR(ProgressPopup);

void ProgressPopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, progressBar, titleText, noteText, startLabel, endLabel, markers, animationSeconds, holdSeconds);
}

void ProgressPopup::Show(WinterStep from, WinterStep to, std::function<void()> onFinished) {
    ShowPanel();
    // The keys are built from the step's number: a step of value 3 reads Winter.Step.3 and
    // Winter.Step.3.Note, so renumbering the enum means renaming the texts.
    LocalisedText::SetText(fmt::format("Winter.Step.{}", ToInt(to)), titleText);
    LocalisedText::SetText(fmt::format("Winter.Step.{}.Note", ToInt(to)), noteText);
    constexpr int kNovember = 11, kMarch = 3;
    const int year = Game::Current().clock->GetYear();
    SetMonthLabel(startLabel.Get(), kNovember, year);
    SetMonthLabel(endLabel.Get(), kMarch, year + 1);

    std::vector<int> shown;  // Indexes of the markers.
    for (int i = 0; i < Count(markers); ++i) {
        AnimatedEnumLabel& marker = *markers[i];
        const auto step = static_cast<WinterStep>(marker.level);
        // Both ends of the run are shown even if IsStepShown would leave them out, because the bar
        // takes its start and end from their markers.
        marker.SetActive(step == from || step == to || IsStepShown(step));
        if (marker.IsActiveSelf()) shown.push_back(i);
    }
    // The whole length of the bar, used for an end whose step no marker carries.
    float start = 0;
    float end = 1;
    for (int i = 0; i < Count(shown); ++i) {
        AnimatedEnumLabel& marker = *markers[At(shown, i)];
        // Spacing counts the shown markers only: five of them stand at 0, 0.25, 0.5, 0.75 and 1,
        // however many are hidden between them.
        marker.startFill = marker.endFill = static_cast<float>(i) / static_cast<float>(Count(shown) - 1);
        SetStepDate(marker, year);
        if (marker.level <= ToInt(from)) marker.PlayAchieved();
        if (marker.level == ToInt(from)) start = marker.startFill;
        if (marker.level == ToInt(to)) {
            end = marker.endFill;
            // Keeps the index into all markers, not the one into the shown ones, since Run looks
            // it up in the full list.
            targetMarkerIndex = At(shown, i);
        }
    }
    SetProperty("stepCount", Count(shown));
    bar.Reset(false, EaseType::QuadInOut, start, end, 0.02f, animationSeconds);
    // Ends a run left over from an earlier show, which would otherwise hide the panel and call its
    // own callback in the middle of this one.
    StopAllCoroutines();
    StartCoroutine(Run(std::move(onFinished)));
}

void ProgressPopup::SetMonthLabel(Label* text, int month, int year) {
    if (text) text->SetText(AnimatedEnumLabel::FormatMonth(month, year));
}

bool ProgressPopup::IsStepShown(WinterStep step) {
    // Once promoted, the team stands in a table that it has won nothing in.
    const bool wasPromoted = Game::Current().player->wasPromoted;
    switch (step) {
        case WinterStep::Titles:
            return wasPromoted || GameStateManager::Current().GetState<SeasonEndState>().WonTitle();
        case WinterStep::Promotion: return wasPromoted || PlayerTitles::Find().EarnPromotion();
        case WinterStep::Prospects: {
            const OffSeasonState* winter = OffSeasonState::FindCurrent();
            // The winter's own record is asked too, so the marker can stay on the timeline when
            // the pool is empty.
            return Game::Current().youngDrivers->HasAny() || (winter && winter->HadProspects());
        }
        default: return true;
    }
}

// Relies on the order of the enum. With a year of 2030, steps up to Awards read November 2030,
// later ones up to Development December 2030, and the rest March 2031.
void ProgressPopup::SetStepDate(AnimatedEnumLabel& marker, int year) {
    constexpr int kMarch = 3, kNovember = 11, kDecember = 12;
    const auto step = static_cast<WinterStep>(marker.level);
    if (step > WinterStep::Development) return marker.SetText(kMarch, year + 1);
    marker.SetText(step > WinterStep::Awards ? kDecember : kNovember, year);
}

// The callback is taken by value so that it lives in the coroutine's frame across the waits. It
// must not be empty, as calling an empty std::function throws.
Coroutine ProgressPopup::Run(std::function<void()> onFinished) {
    constexpr float kLastHoldSeconds = 0.5f;
    while (bar.IsAnimating()) {
        bar.Update();
        progressBar->SetFill(bar.GetValue());
        co_await NextFrame();
    }
    At(markers, targetMarkerIndex)->PlayReached();
    // A bar that has reached the end of the timeline holds for half a second instead of the set
    // time. The comparison is approximate because the value comes from a float tween.
    co_await WaitSeconds(Math::Approximately(bar.GetValue(), 1) ? kLastHoldSeconds : holdSeconds);
    Hide();
    onFinished();
}

}  // namespace undercut
