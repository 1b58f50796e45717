#include "client/screens/race/rows/RaceInfoPopup.h"

#include "base/Time.h"
#include "client/ui/UiUtility.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "input/GestureEventHub.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/DriverCar.h"

namespace undercut {

void RaceInfoPopup::Wire(Fields& fields) {
    WIRE(fields, openerButton, panel, dismissButtons);
}

void RaceInfoPopup::Awake() {
    openerButton->OnClick(*this, [this] { Open(); });
    for (const auto& button : dismissButtons) button->OnClick(*this, [this] { Dismiss(); });
}

void RaceInfoPopup::Initialise(DriverCar& newCar) {
    car = &newCar;
    Dismiss();
}

bool RaceInfoPopup::IsOpen() const {
    return panel->IsActiveSelf();
}

bool RaceInfoPopup::DismissOpen() {
    // Opening one popup closes the others, so only the last one opened can be open.
    if (!lastOpened || !lastOpened->IsOpen()) return false;
    lastOpened->Dismiss();
    return true;
}

void RaceInfoPopup::Open() {
    // Left to the tap, the other popup would close afterwards and set the game going behind this one.
    if (lastOpened && lastOpened.Get() != this && lastOpened->IsOpen()) lastOpened->Dismiss();
    lastOpened = this;
    // Opened again while open, the pause it took is still its own to give back.
    if (!IsOpen()) pause.Begin();
    panel->SetActive(true);
    openerButton->SetInteractable(false);
    openedOnFrame = Time::FrameCount();
    GestureEventHub::onShortTap.Connect(*this, &RaceInfoPopup::OnShortTap);
}

void RaceInfoPopup::Dismiss() {
    GestureEventHub::onShortTap.Disconnect(*this);
    openerButton->SetInteractable(true);
    // Closed behind another screen, the game stays held for that screen.
    if (IsOpen() && UiManager::get_Instance().IsCurrent(Screens::kRace)) pause.End();
    panel->SetActive(false);
}

void RaceInfoPopup::Update() {
    if (IsOpen() && !Game::Current().clock->IsPaused()) Dismiss();
}

void RaceInfoPopup::OnDisable() {
    GestureEventHub::onShortTap.Disconnect(*this);
}

void RaceInfoPopup::OnShortTap(Vector2 screenPoint) {
    // The tap that opened the panel is recognised a few frames after its button has heard of it.
    constexpr int kTapDelayFrames = 3;
    if (Time::FrameCount() <= openedOnFrame + kTapDelayFrames) return;
    if (!GameUtility::RectContainsPoint(panel->GetRect(), screenPoint)) Dismiss();
}

}  // namespace undercut
