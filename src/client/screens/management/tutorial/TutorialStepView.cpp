/*
 * Shows one step of hints for a screen, page by page, with its fade and its animator. Refresh
 * decides what is visible: an unread intro page comes before all others, then each page shows or
 * hides itself, and the step goes once all are completed. The overlay drives it by refreshing,
 * hiding and passing on events. The race variant adds conditions for the match and holds the clock
 * while the step speaks.
 */
#include "client/screens/management/tutorial/TutorialStepView.h"

#include "client/screens/management/tutorial/GuidedStepTargets.h"
#include "client/ui/UiUtility.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/game/TutorialManager.h"
#include "model/race/session/RaceSession.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(TutorialStepView);
REGISTER_BEHAVIOUR(RaceTutorialStepView);

void TutorialStepView::Wire(Fields& fields) {
    WIRE(fields, screenName, stepYear, requiredPageId, pages, fadeGroup, hintAnimatorMode, hintAnimatorDelay);
    WIRE_OPTIONAL(fields, introPage);
    // The page number arrives as a float and is cut to an integer, so 2.0 opens page 2.
    fields.On("GoToPage", [this](const Value& page) { GoToPage(static_cast<int>(page.ToFloat())); });
    fields.On("RefreshNow", [this] { RefreshNow(); });
}

// Starts with the fade group invisible and letting presses through; only FadeIn brings it back,
// once a pointer opens.
void TutorialStepView::Refresh(Reason reason) {
    fadeGroup->SetAlpha(0);
    fadeGroup->SetBlocksRaycasts(false);
    GameObject& step = GetGameObject();
    if (introPage && !introPage->IsCompleted()) {
        // An unread intro that belongs to another page hides the whole step, and the other pages
        // wait for it.
        const bool due = introPage->BelongsToPage(currentPage);
        introPage->SetActive(due);
        step.SetActive(due);
        if (due) {
            SetShowing(true);
            for (const auto& page : pages)
                GameUtility::SetActiveIfChanged(page ? &page->GetGameObject() : nullptr, false);
        }
    } else {
        if (introPage) {
            introPage->SetActive(false);
            // The intro has been read, so a race that it held may go on.
            SetShowing(false);
        }
        // Every page shows or hides itself, so none may be skipped once one is found to be due.
        bool allDone = true;
        for (const auto& page : pages) {
            // The call stands left of the && on purpose: with allDone first, one unread page would
            // stop the later ones from being refreshed.
            if (page) allDone = page->RefreshVisibility(currentPage) && allDone;
        }
        step.SetActive(!allDone);
    }

    if (!step.IsActiveSelf()) return;
    if (!animatorLookedUp) {
        hintAnimator = GetComponent<Animator>();
        animatorLookedUp = true;
    }
    if (!hintAnimator) return;
    // Only a step shown anew waits for its delay or session. A page change or a hint switch
    // replays the current state at once.
    if (reason != Reason::ShownAnew) {
        hintAnimator->Play(hintAnimator->GetState(), 0.5f);
    } else if (hintAnimatorMode != HintAnimatorMode::None) {
        hintAnimatorTimer = hintAnimatorDelay;
        hintAnimator->speed = 0;  // Until `Update` lets it go.
    }
}

void TutorialStepView::RefreshOrHide() {
    if (IsForCurrentScreen()) return Refresh(Reason::ShownAnew);
    currentPage = 1;
    SetActive(false);
}

// With force the screen is not checked here, which an indexed step needs, as it may show over any
// screen.
void TutorialStepView::HandleEvent(TutorialEvent event, bool force) {
    if (!force && !IsForCurrentScreen()) return;
    switch (event) {
        case TutorialEvent::PageCompleted: return RefreshOrHide();
        case TutorialEvent::PointerOpened: return FadeIn();
        case TutorialEvent::PointerDone: return FadeOut();
        case TutorialEvent::HintsOff: SetPagesCompleted(true); return Refresh(Reason::HintsOff);
        case TutorialEvent::HintsOn: ResetPages(); return Refresh(Reason::HintsOn);
    }
}

void TutorialStepView::FadeIn() {
    if (!IsActiveSelf()) return;
    fade.useTimeScale = true;  // Also while the clock is paused.
    fade.Reset(false, EaseType::QuadOut, 0, 1, 0, 0.4f);
    fadeGroup->SetBlocksRaycasts(true);
    SetShowing(true);
    for (const auto& page : pages) {
        if (page) page->OnStepShown();
    }
}

void TutorialStepView::FadeOut() {
    if (!IsActiveSelf()) return;
    fade.SetAnimating(false);
    fadeGroup->SetAlpha(0);
    fadeGroup->SetBlocksRaycasts(false);
    SetShowing(false);
    for (const auto& page : pages) {
        if (page) page->OnStepHidden();
    }
}

void TutorialStepView::SetPagesCompleted(bool value) {
    for (const auto& page : pages) {
        if (page) page->SetCompleted(value);
    }
}

void TutorialStepView::ResetPages() {
    for (const auto& page : pages) {
        if (page) page->ResetCompleted();
    }
}

// The page returns to 1, so the step starts from its beginning when it next shows.
void TutorialStepView::ResetAndHide() {
    currentPage = 1;
    SetActive(false);
}

// Only the exact year counts here, while IsConditionMet also accepts earlier years.
void TutorialStepView::CompleteIfYear() {
    if (stepYear != Game::Current().clock->GetYear()) return;
    if (introPage) introPage->SetCompleted(true);
    SetPagesCompleted(true);
}

// Runs for every game created or loaded, since each has its own manager to register with.
void TutorialStepView::RegisterPages(GameObject* anchor) {
    if (introPage) introPage->Register();
    for (const auto& page : pages) {
        if (!page) continue;
        page->Register();
        page->set_Anchor(anchor);
    }
}

// Looks only at the current page: with pages 1 and 2 and the first one read, it returns true on
// page 1 although page 2 is unread. Without a game or pages there is nothing left to do, which
// also counts as done.
bool TutorialStepView::AreAllPagesDone() const {
    const TutorialManager* manager = FindManager();
    if (!manager || pages.empty()) return true;
    for (const auto& page : pages) {
        if (page && page->BelongsToPage(currentPage) && !page->IsCompletedIn(*manager)) return false;
    }
    return true;
}

bool TutorialStepView::IsForCurrentScreen() const {
    return UiManager::HasInstance() && MatchesScreen(UiManager::get_Instance().get_CurrentScreenName());
}

bool TutorialStepView::MatchesScreen(std::string_view name) const {
    return screenName == name && IsConditionMet();
}

void TutorialStepView::GoToPage(int page) {
    currentPage = page;
    Refresh(Reason::PageChanged);
}

// A step of year 2 matches in years 1 and 2 and no longer in year 3. A required page id of 0 means
// that no other page has to be read first.
bool TutorialStepView::IsConditionMet() const {
    const Game& game = Game::Current();
    if (requiredPageId != 0 && !game.tutorial->IsCompleted(requiredPageId)) return false;
    return stepYear >= game.clock->GetYear();
}

void TutorialStepView::Update() {
    if (hintAnimatorMode != HintAnimatorMode::None && hintAnimator) {
        // Counted in unscaled time: a delay of 1.5 keeps the animator frozen until the frame times
        // add up to 1.5. In the session mode the timer is ignored.
        if (hintAnimatorTimer > 0) hintAnimatorTimer -= GameClock::GetClampedUnscaledDelta();
        const bool due = hintAnimatorMode == HintAnimatorMode::WhenSessionRuns
                             ? Game::HasGame() && Game::Current().raceSession->HasWeekend() &&
                                   Game::Current().raceSession->GetProgress() > 0
                             : hintAnimatorTimer <= 0;
        if (due) hintAnimator->speed = 1;
    }
    // Read before the update, so the frame in which the fade ends still writes its final value,
    // and an idle fade leaves the alpha alone.
    const bool running = fade.IsAnimating();
    fade.Update();
    if (running) fadeGroup->SetAlpha(fade.GetValue());
}

TutorialManager* TutorialStepView::FindManager() {
    return Game::HasGame() ? Game::Current().tutorial.get() : nullptr;
}

void RaceTutorialStepView::Wire(Fields& fields) {
    TutorialStepView::Wire(fields);
    WIRE(fields, checkEvent, sessionType, eventIndex, checkState, stateId);
}

bool RaceTutorialStepView::IsConditionMet() const {
    bool ok = true;
    Game& game = Game::Current();
    if (checkEvent) {
        const Team* team = Game::FindPlayerTeam();
        // The order matters: the championship is read only when there is a player team, and the
        // session type only when there is a weekend.
        ok = team && Game::PlayerChampionship().currentEventIndex == eventIndex && game.raceSession->HasWeekend() &&
             game.raceSession->GetCurrentSessionType() == sessionType;
    }
    if (checkState) ok = ok && game.states->CurrentStateReports(stateId);
    return ok && TutorialStepView::IsConditionMet();
}

void RaceTutorialStepView::SetShowing(bool show) {
    // Repeated calls do nothing, so each pause is paired with one resume, and a step that never
    // paused does not release a popup's pause.
    if (!checkEvent || show == holdsPause) return;
    // The race waits while the step speaks; a step that is hidden in any way lets it go again.
    holdsPause = show;
    // The flag is already updated here, so a step hidden after its game has gone does not carry a
    // stale hold into the next.
    if (!Game::HasGame()) return;
    if (show) {
        Game::Current().clock->Pause(PauseReason::Popup);
    } else {
        Game::Current().clock->Resume(PauseReason::Popup);
    }
}

void RaceTutorialStepView::Update() {
    TutorialStepView::Update();
    // A session's start, or a speed chosen, lets every pause go; the race still waits while the step speaks.
    if (holdsPause && Game::HasGame() && !Game::Current().clock->IsPausedBy(PauseReason::Popup))
        Game::Current().clock->Pause(PauseReason::Popup);
}

void RaceTutorialStepView::OnDisable() {
    // Covers every way of being hidden, such as ResetAndHide, which does not call SetShowing
    // itself.
    SetShowing(false);
}

}  // namespace undercut
