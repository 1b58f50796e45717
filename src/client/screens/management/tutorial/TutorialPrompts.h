#pragma once

#include "client/screens/management/tutorial/GuidedStepTargets.h"

namespace undercut {

/// A message of the tutorial with a button that says it has been read.
class TutorialStepPrompt : public GuidedStepTargets {
public:
    void Wire(Fields& fields) override;

    /// Its button is drawn and can be pressed: the game menu, for one, hides the tour.
    bool IsOnShow() const;
    /// The screen beneath cannot be used until the message is answered.
    virtual bool HoldsTheScreen() const { return false; }
    /// Presses its button, as the player would.
    void Confirm();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnConfirm();

    Ref<Button> confirmButton;
};

/// The last message of the tour. Reading it ends the whole tour, so that no hint the player went past is left behind.
class TutorialEndPrompt : public TutorialStepPrompt {
protected:
    void OnConfirm() override;
};

/// The offer of the tutorial that opens a career: read on, or skip every hint with the toggle.
class TutorialStartPrompt : public TutorialStepPrompt {
public:
    bool HoldsTheScreen() const override { return true; }

    /// The preference that is 1 until this installation has reported the first answer.
    static constexpr std::string_view kEventPendingKey = "Tutorial.AnswerUnreported";
    static constexpr std::string_view kEventName = "TutorialStart";

    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnConfirm() override;

private:
    Ref<Toggle> skipToggle;  // On: the player skips the tutorial.
};

}  // namespace undercut
