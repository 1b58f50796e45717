/*
 * Offers the orders that fit the selected car and carries out the one chosen. Enabling the panel
 * picks up the car, sets the header, hides the toggles that do not suit and selects CarryOn.
 * Toggles then only record a choice; nothing reaches the car until CarryOut is called.
 */
#include "client/screens/race/rows/DriverActionPanel.h"

#include "base/Lists.h"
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

REGISTER_BEHAVIOUR(DriverActionPanel);

void DriverActionPanel::Wire(Fields& fields) {
    WIRE(fields, actions, headerText);
}

void DriverActionPanel::Awake() {
    for (int i = 0; i < Count(actions); ++i) {
        // The index doubles as the DriverAction value, so the toggles must be wired in the order
        // of the enum. The toggle being switched off is ignored, as the one switched on sets the
        // choice.
        actions[i]->OnChanged(*this, [this, i](bool isOn) {
            if (isOn) selectedAction = static_cast<DriverAction>(i);
        });
    }
}

void DriverActionPanel::OnEnable() {
    // Comes first because both the header and Suits read the car.
    car = RaceControlPanel::get_SelectedCar();
    LocalisedText::SetText(GetHeaderKey(), headerText);
    for (int i = 0; i < Count(actions); ++i) actions[i]->SetActive(Suits(static_cast<DriverAction>(i)));
    // Set directly as well, so the choice does not depend on the toggle reporting a change.
    selectedAction = DriverAction::CarryOn;
    At(actions, selectedAction)->SetIsOn(true);
}

// Answers from what OnEnable decided, not from the car's situation now.
bool DriverActionPanel::IsActionAvailable(DriverAction action) const {
    return At(actions, action)->IsActiveSelf();
}

void DriverActionPanel::CarryOut() {
    switch (selectedAction) {
        case DriverAction::Pit:
        case DriverAction::SendOut: return RaceControlPanel::Open(*car);
        case DriverAction::StayOut: return PitOrders::CancelStop(*car);
        case DriverAction::CallIn: return car->runState->CallIn();
        case DriverAction::CarryOn: return;
    }
}

// CarryOn is tested before the finish and retirement checks, so there is an answer left even when
// those rule out the rest. StayOut is the default case.
bool DriverActionPanel::Suits(DriverAction action) const {
    const RaceSession& session = RaceSession::Current();
    if (action == DriverAction::CarryOn) return true;
    if (session.IsFinishing() || car->drivingStateMachine->IsInRetirementStates()) return false;

    const bool isStayingOut = car->pathTracker->IsOnRacingLine() && !car->runState->IsHeadingIn();
    switch (action) {
        case DriverAction::Pit: return session.IsRace() && isStayingOut;
        case DriverAction::CallIn: return !session.IsRace() && isStayingOut;
        case DriverAction::SendOut: return !session.IsRace() && PitOrders::CanSendOut(*car);
        default: return PitOrders::CanCancelStop(*car);
    }
}

const char* DriverActionPanel::GetHeaderKey() const {
    const LapTimeRecord& lap = *car->lapTiming->currentLap;
    if (car->drivingStateMachine->IsInRetirementStates()) return "Race.Row.Retired";
    // The flag calls a car in, but its run is over: it is not stopping for anything.
    if (car->runState->IsHeadingIn()) return car->lapTiming->finished ? "Race.Row.Finished" : "Race.Row.Pitting";
    if (car->pitState->IsStopUnderWay()) return "Race.Row.Preparing";
    if (car->sessionStateMachine->GetCategory() == CarCategory::Garage) return "Race.Status.InGarage";
    // The in lap is tested first, so a lap that is both an out lap and an in lap reads as an in
    // lap.
    return car->lapTiming->IsOnInLap() ? "Race.Status.InLap" : lap.isOutLap ? "Race.Status.OutLap" : "Race.Row.OnTrack";
}

}  // namespace undercut
