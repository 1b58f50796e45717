/*
 * Handles the tour's messages that are answered with a button. Enabling a message attaches its
 * listener and disabling removes it, and a confirmation hides the message, records completion and
 * plays the cue. The closing message and the opening offer replace that confirmation with their
 * own, which can complete the whole tour at once.
 */
#include "client/screens/management/tutorial/TutorialPrompts.h"

#include "base/Preferences.h"
#include "client/app/App.h"
#include "client/app/modes/PlayGameMode.h"
#include "client/services/AnalyticsService.h"
#include "engine/Ui.h"
#include "model/game/TutorialManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(TutorialStepPrompt);
REGISTER_BEHAVIOUR(TutorialEndPrompt);
REGISTER_BEHAVIOUR(TutorialStartPrompt);

void TutorialStepPrompt::Wire(Fields& fields) {
    GuidedStepTargets::Wire(fields);
    WIRE(fields, confirmButton);
}

bool TutorialStepPrompt::IsOnShow() const {
    return confirmButton->IsInteractable() && confirmButton->GetGameObject().GetProperty("visible").ToBool();
}

void TutorialStepPrompt::Confirm() {
    if (IsOnShow()) confirmButton->Press();
}

void TutorialStepPrompt::OnEnable() {
    confirmButton->OnClick(*this, [this] { OnConfirm(); });
}

void TutorialStepPrompt::OnDisable() {
    confirmButton->RemoveAllListeners();
}

// Completion is stored before the event goes out, because the overlay answers it by reading the
// completion flags to choose what shows next.
void TutorialStepPrompt::OnConfirm() {
    SetActive(false);
    SetCompleted(true);
    Manager().NotifyEvent(TutorialEvent::PageCompleted);
    PlayCue();
}

void TutorialEndPrompt::OnConfirm() {
    SetActive(false);
    Manager().SetAllCompleted(true);
    PlayCue();
}

void TutorialStartPrompt::Wire(Fields& fields) {
    TutorialStepPrompt::Wire(fields);
    WIRE(fields, skipToggle);
}

// The toggle is cleared each time the offer shows, so an earlier choice to skip does not carry
// over.
void TutorialStartPrompt::OnEnable() {
    skipToggle->SetIsOn(false);
    TutorialStepPrompt::OnEnable();
}

void TutorialStartPrompt::OnConfirm() {
    SetActive(false);
    const bool skipping = skipToggle->IsOn();
    if (skipping) {
        Manager().SetAllCompleted(true);
        // The career was saved as it began, just before the offer: saved again, it stays skipped if left at once.
        PlayGameMode::RequestAutosave();
    } else {
        SetCompleted(true);
        Manager().NotifyEvent(TutorialEvent::PageCompleted);
    }
    // A missing preference reads as 1, so a new installation counts as unreported. The first
    // answer sets it to 0, and later careers skip this block, even when analytics was absent at
    // that time.
    if (Preferences::GetInt(kEventPendingKey, 1) == 1) {
        if (App::HasInstance() && App::get_Instance().analytics)
            App::get_Instance().analytics->LogEventWithParameters(std::string(kEventName),
                                                                  {skipping ? "answer:skipped" : "answer:started"});
        Preferences::SetInt(kEventPendingKey, 0);
        Preferences::Save();  // Now, so that a game killed before it quits does not report the answer again.
    }
    PlayCue();
}

}  // namespace undercut
