/*
 * Holds two small tutorial behaviours: one sets the page of the current screen's step as its
 * object is enabled or disabled, the other switches a mark between two looks.
 */
#include "client/screens/management/tutorial/TutorialTrigger.h"

#include "client/widgets/controls/ControlStyles.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/TutorialManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(TutorialTrigger);
REGISTER_BEHAVIOUR(GuidedStepText);

void TutorialTrigger::Wire(Fields& fields) {
    WIRE(fields, enableActive, enablePage, disableActive, disablePage);
}

void TutorialTrigger::OnEnable() {
    if (enableActive && Game::HasGame()) Game::Current().tutorial->SetCurrentScreenPage(enablePage);
}

void TutorialTrigger::OnDisable() {
    // With the default settings, opening moves the step to page 2 and closing leaves it there,
    // because disableActive starts as false.
    if (disableActive && Game::HasGame()) Game::Current().tutorial->SetCurrentScreenPage(disablePage);
}

void GuidedStepText::Wire(Fields& fields) {
    WIRE(fields, text, colourScheme);
    // The two states are bound by name here, so the strings must match the names used by whatever
    // raises them.
    fields.On("ShowFirstState", [this] { ShowFirstState(); });
    fields.On("ShowSecondState", [this] { ShowSecondState(); });
}

void GuidedStepText::ShowFirstState() {
    text->SetText(kFirstState);
    if (colourScheme->style != UiLayoutCopier::Style::Blue) colourScheme->SetStyle(UiLayoutCopier::Style::Blue);
}

void GuidedStepText::ShowSecondState() {
    text->SetText(kSecondState);
    colourScheme->SetStyle(UiLayoutCopier::Style::Red);
}

}  // namespace undercut
