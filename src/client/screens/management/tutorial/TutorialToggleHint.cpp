/*
 * Keeps the hint switch in step with the current screen and passes the player's flips back to the
 * tutorial. The watcher listens for screen changes and step refreshes, asks the tutorial manager
 * about the current screen, and hands the answer to the switch. A flip travels the other way, as a
 * hints-on or hints-off event.
 */
#include "client/screens/management/tutorial/TutorialToggleHint.h"

#include "client/screens/management/tutorial/TutorialOverlay.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/TutorialManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(TutorialToggleHint);
REGISTER_BEHAVIOUR(TutorialScreenWatcher);

void TutorialToggleHint::Awake() {
    toggle = GetGameObject().GetComponentInChildren<Toggle>();
}

void TutorialToggleHint::Show(bool visible, bool allDone) {
    SetActive(visible);
    if (!visible || !toggle) return;
    // The old listener goes first: setting the switch for this screen must not reset or complete its pages.
    toggle->valueChanged.Disconnect(*this);
    toggle->SetIsOn(!allDone);
    toggle->OnChanged(*this, [this](bool isOn) { OnToggleChanged(isOn); });
}

bool TutorialToggleHint::IsOn() const {
    return toggle && toggle->IsOn();
}

void TutorialToggleHint::OnDisable() {
    if (toggle) toggle->valueChanged.Disconnect(*this);
}

void TutorialToggleHint::OnToggleChanged(bool isOn) {
    // Without a game there is no tutorial to tell, so the flip is dropped.
    if (!Game::HasGame()) return;
    Game::Current().tutorial->NotifyEvent(isOn ? TutorialEvent::HintsOn : TutorialEvent::HintsOff);
}

void TutorialScreenWatcher::Wire(Fields& fields) {
    WIRE(fields, hintToggle);
}

// Both signals are static and outlive this object, so the connections made here have to be dropped
// again when it is disabled or destroyed.
void TutorialScreenWatcher::OnEnable() {
    UiManager::ScreenChanged.Connect(*this, &TutorialScreenWatcher::OnScreenChanged);
    // Skipping the tour or reading its last message completes the steps without a change of screen.
    TutorialOverlay::StepsRefreshed.Connect(*this, &TutorialScreenWatcher::OnScreenChanged);
}

void TutorialScreenWatcher::OnDisable() {
    UiManager::ScreenChanged.Disconnect(*this);
    TutorialOverlay::StepsRefreshed.Disconnect(*this);
}

void TutorialScreenWatcher::OnDestroy() {
    UiManager::ScreenChanged.Disconnect(*this);
    TutorialOverlay::StepsRefreshed.Disconnect(*this);
}

void TutorialScreenWatcher::OnScreenChanged() {
    if (!GetGameObject().IsActiveInHierarchy()) return;
    // Without a game, or in a single event, both stay false and the switch is hidden. Otherwise
    // the manager fills in allDone as it answers.
    bool visible = false;
    bool allDone = false;
    if (Game::HasGame() && !Game::Current().IsSingleEvent())
        visible = Game::Current().tutorial->HasStepForCurrentScreen(allDone);
    hintToggle->Show(visible, allDone);
}

}  // namespace undercut
