#pragma once

namespace undercut {

/// What travels from a hint to the steps on show.
enum class TutorialEvent {
    PageCompleted = 0,  ///< A message was read: the step shows its next page.
    PointerOpened = 1,  ///< A pointer's hand was tapped: the step dims the rest of the screen.
    PointerDone = 2,    ///< A pointer's control was used: the step stops dimming.
    HintsOff = 3,       ///< Completes every page of the step.
    HintsOn = 4,        ///< Brings every page of the step back.
};

/// The overlay of hints over the screens, which the client provides as a service for as long as it exists.
class TutorialView {
public:
    virtual ~TutorialView() = default;

    /// Shows or hides each screen's step after a change of the completed pages.
    virtual void RefreshScreenSteps() = 0;
    /// Completes every step of the year that is ending.
    virtual void CompleteStepsOfYear() = 0;
    virtual void NotifyEvent(TutorialEvent event) = 0;
    /// Whether the current screen has a step, and whether every page of it is done.
    virtual bool HasStepForCurrentScreen(bool& allDone) = 0;
    virtual void SetCurrentScreenPage(int page) = 0;
    /// The steps that code shows by index, above the popups.
    virtual void ShowIndexedStep(int index) = 0;
    virtual void HideIndexedStep(int index) = 0;
};

}  // namespace undercut
