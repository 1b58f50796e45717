#pragma once

#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "engine/UiFwd.h"
#include "model/game/TutorialView.h"

namespace undercut {

class TutorialStepPrompt;
class TutorialStepView;

/// The layer of hints above the screens, alive as long as the program. It links itself to every game that is
/// created or loaded, and shows the step of the current screen, or a step that code asks for by index.
class TutorialOverlay final : public Behaviour, public TutorialView {
public:
    /// Only careers played from a save slot have the tutorial.
    static bool IsTutorialEnabled();
    /// Raised once the screens' steps have been shown or hidden anew, so that the hint switch can follow.
    static inline Signal<> StepsRefreshed;

    void Wire(Fields& fields) override;

    void OnGameReady();
    void RefreshScreenSteps() override;
    void CompleteStepsOfYear() override;
    void NotifyEvent(TutorialEvent event) override;
    TutorialStepView* FindStepForCurrentScreen() const;
    bool HasStepForCurrentScreen(bool& allDone) override;
    void SetCurrentScreenPage(int page) override;
    /// Above the popups, in place of the screen's steps.
    void ShowIndexedStep(int index) override;
    void HideIndexedStep(int index) override;
    void HideAll();
    /// The tour's message on show, if any, for the keys to answer.
    TutorialStepPrompt* FindShownPrompt() const;
    /// An indexed step is on show, raised above the popups.
    bool IsAbovePopups() const { return shownIndexedStep >= 0; }

    int GetShownIndexedStep() const { return shownIndexedStep; }

protected:
    void Awake() override;
    void Start() override;

private:
    TutorialStepView* FindIndexedStep(int index) const;
    void SetSortingOrder(int order);

    Ref<Canvas> canvas;
    int baseSortingOrder = 4;
    int raisedSortingOrder = 8;  // While an indexed step shows.
    Ref<GameObject> anchor;
    std::vector<Ref<TutorialStepView>> screenSteps;
    std::vector<Ref<TutorialStepView>> indexedSteps;
    int shownIndexedStep = -1;
    Service<TutorialView> service{*this};
};

}  // namespace undercut
