/*
 * Decides on each Update which of a car row's three buttons are visible and what the main one
 * says. SetCar binds the row to a car and caches whether this is a race, and both the visibility
 * and the label depend on that. TakesOrders settles whether the car can be commanded at all. The
 * main button either calls the car in directly or opens the race control panel.
 */
#include "client/screens/race/rows/CarControlButton.h"

#include "client/screens/race/control/RaceControlPanel.h"
#include "client/ui/ScreenKit.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarControlButton);

const char* TextKeyOf(CarControlStateLabel label) {
    switch (label) {
        case CarControlStateLabel::CallIn: return "Race.Control.CallIn";
        case CarControlStateLabel::SendOut: return "Race.Control.SendOut";
        default: return "Race.Control.Pit";
    }
}

void CarControlButton::Wire(Fields& fields) {
    WIRE(fields, controlButton, quickControlButton, cancelStopButton, stateText, stateIcon);
}

// The handlers read car when pressed, not when connected, so they follow the row to a new car
// without being connected again.
void CarControlButton::Awake() {
    controlButton->clicked.Connect(*this, &CarControlButton::OnControlClicked);
    quickControlButton->OnClick(*this, [this] { RaceControlPanel::Open(*car, true); });
    cancelStopButton->OnClick(*this, [this] { PitOrders::CancelStop(*car); });
}

void CarControlButton::SetCar(DriverCar& newCar) {
    car = &newCar;
    // Cached ahead of the Update below, which reads it through TakesOrders and UpdateStateLabel.
    isRace = RaceSession::Current().IsRace();
    SetProperty("isRace", isRace);
    lastStateLabel = CarControlStateLabel::None;  // Written afresh, in the language now chosen.
    Update();
}

void CarControlButton::Update() {
    if (!car) return;
    const bool takesOrders = TakesOrders();
    const bool isComingIn = car->runState->IsHeadingIn() && car->pathTracker->IsOnRacingLine();
    // The main button gives way to the other two. A car that takes orders, is not coming in and
    // has no stop to cancel shows just the main button; once a stop can be cancelled, the cancel
    // button replaces it. A car that takes no orders shows none of the three.
    const bool canCancel = takesOrders && PitOrders::CanCancelStop(*car);
    cancelStopButton->SetActive(canCancel);
    quickControlButton->SetActive(takesOrders && isComingIn);
    controlButton->SetActive(takesOrders && !isComingIn && !canCancel);
    controlButton->SetInteractable(PitOrders::CanPlanStop(*car));
    UpdateStateLabel();
}

bool CarControlButton::TakesOrders() const {
    const RaceSession& session = RaceSession::Current();
    if (!session.HasState() || car->drivingStateMachine->IsInRetirementStates() || car->lapTiming->finished)
        return false;
    if (isRace) return true;
    // In practice and qualifying, an idle car can be sent out only while the session is running. A
    // car already out keeps taking orders until it is both on its in lap and finished with its
    // run; either one alone is not enough.
    if (car->sessionStateMachine->IsState(CarSessionStateId::Idle)) return session.IsRacing();
    const bool isRunOver = car->lapTiming->IsOnInLap() && car->runState->IsFinished();
    return !isRunOver;
}

void CarControlButton::UpdateStateLabel() {
    using enum CarControlStateLabel;
    const CarControlStateLabel label = isRace                                                       ? Pit
                                       : car->sessionStateMachine->IsState(CarSessionStateId::Idle) ? SendOut
                                                                                                    : CallIn;
    // Storing and comparing in one step means text, icon and properties are written only when the
    // label changes. SetCar resets the stored label to None, which is never chosen above, so the
    // first call for a car always writes.
    if (std::exchange(lastStateLabel, label) == label) return;
    GameUtility::SetEnumText(stateText, label);
    stateIcon->SetSprite(label == Pit ? "icon:build" : label == SendOut ? "icon:play_arrow" : "icon:u_turn_left");
    SetProperty("accented", label != CallIn);
    SetProperty("urgent", label == SendOut);
}

void CarControlButton::OnControlClicked() {
    // Goes by the label last written, so the press does what the button said. CallIn acts at once,
    // while Pit and SendOut open the panel.
    if (lastStateLabel == CarControlStateLabel::CallIn) return car->runState->CallIn();
    RaceControlPanel::Open(*car);
}

}  // namespace undercut
