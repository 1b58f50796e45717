#pragma once

#include <string>
#include <vector>

#include "client/ui/AnimatedValue.h"
#include "engine/UiFwd.h"
#include "model/game/GameState.h"
#include "model/game/TutorialView.h"
#include "model/race/session/SessionTypes.h"

namespace undercut {

class GuidedStepTargets;
class TutorialManager;

/// One step of the tutorial: the hints of one screen in one season, shown until all of them are done. An intro page,
/// if there is one, shows alone first.
class TutorialStepView : public Behaviour {
public:
    enum class Reason { HintsOff = 3, HintsOn = 4, ShownAnew = 5, PageChanged = 6 };
    enum class HintAnimatorMode { None = 0, AfterDelay = 1, WhenSessionRuns = 2 };

    void Wire(Fields& fields) override;

    /// Shows the pages that are due, and the step while any is.
    void Refresh(Reason reason);
    /// Refreshes the step on its screen; hides it and returns to page 1 elsewhere.
    void RefreshOrHide();
    /// A step receives the events of its own screen only, unless they are forced on it.
    void HandleEvent(TutorialEvent event, bool force);
    void FadeIn();
    void FadeOut();
    void SetPagesCompleted(bool value);
    void ResetPages();
    void ResetAndHide();
    /// Completes the step when it belongs to the game's current year.
    void CompleteIfYear();
    void RegisterPages(GameObject* anchor);
    bool AreAllPagesDone() const;
    bool IsForCurrentScreen() const;
    bool MatchesScreen(std::string_view name) const;
    void GoToPage(int page);
    void RefreshNow() { Refresh(Reason::ShownAnew); }

    virtual bool IsConditionMet() const;
    /// The intro or an open pointer is showing (true), or no longer (false).
    virtual void SetShowing(bool /*show*/) {}

    int currentPage = 1;

protected:
    void Update() override;

    std::string screenName;
    int stepYear = 2017;               // The first season of a new career.
    int requiredPageId = 0;            // When set, the step waits until the player has completed that page.
    Ref<GuidedStepTargets> introPage;  // Optional.
    std::vector<Ref<GuidedStepTargets>> pages;
    Ref<CanvasGroup> fadeGroup;
    HintAnimatorMode hintAnimatorMode = HintAnimatorMode::None;
    float hintAnimatorDelay = 0;  // Seconds.

private:
    static TutorialManager* FindManager();

    float hintAnimatorTimer = 0;  // Seconds.
    AnimatedValue fade;
    Ref<Animator> hintAnimator;
    bool animatorLookedUp = false;
};

/// A step for the screens of a race weekend: it may wait for a session of a round, or a game state, and holds the
/// race still while its intro or an open pointer is up.
class RaceTutorialStepView : public TutorialStepView {
public:
    void Wire(Fields& fields) override;
    bool IsConditionMet() const override;
    void SetShowing(bool show) override;
    bool HoldsPause() const { return holdsPause; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool checkEvent = true;
    SessionType sessionType = SessionType::Timed;
    int eventIndex = 0;
    bool checkState = false;
    GameStateId stateId = GameStateId::Idle;
    bool holdsPause = false;
};

}  // namespace undercut
