/*
 * Takes at most one general message a frame from the session's board and shows it as a popup, with
 * the clock paused under the popup's own reason. Both answers end in ResumeClock; without it the
 * race would stay held.
 */
#include "client/screens/race/messages/RaceDayPopupDriver.h"

#include "client/screens/race/control/RaceControlPanel.h"
#include "client/screens/race/messages/RaceDayWidget.h"
#include "client/ui/popups/PopupLayer.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

REGISTER_BEHAVIOUR(RaceDayPopupDriver);

void RaceDayPopupDriver::Update() {
    if (!Game::HasGame()) return;
    const std::optional<RaceMessage> message = RaceSession::Current().messageBoard.DequeueGeneral();
    // The message has left the board by now, so calls do not pile up behind an open popup.
    if (!message) return;

    // A call that comes while another is on screen is dropped: both cars report the same safety car.
    auto& widget = PopupLayer::GetPopup<RaceDayWidget>();
    if (widget.get_IsOpen()) return;

    // The car is selected whichever answer is given.
    RaceControlPanel::set_SelectedCar(message->car);
    Game::Current().clock->Pause(PauseReason::Popup);
    // Captures copies, because the answer comes in a later frame, when the local message is gone.
    const auto act = [car = message->car, quickChange = message->popupStyle == RacePopupStyle::EngineMode] {
        RaceControlPanel::Open(*car, quickChange);
        ResumeClock();
    };
    widget.Show(ResumeClock, act, *message);
}

void RaceDayPopupDriver::ResumeClock() {
    Game::Current().clock->Resume(PauseReason::Popup);
}

}  // namespace undercut
