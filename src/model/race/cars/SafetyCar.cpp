/*
 * Runs the safety car as a RaceCar that is either parked or out, and passes questions and events
 * about its deployment to the driving state for being out. That state does the work, while this
 * class does the switching and sets the order of each sub-step.
 */
#include "model/race/cars/SafetyCar.h"

#include "base/Archive.h"
#include "model/race/cars/CarStates.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/driving/NeutralisationStates.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(SafetyCar);

SafetyCar::SafetyCar() {
    CreateComponents();
}

SafetyCar::SafetyCar(int carId) : SafetyCar() {
    id = carId;
    name = "Safety car";

    timeCosts->Initialise(*this);
    drivingStateMachine->SwitchTo(DrivingStateId::SafetyCarParked);
    // Hidden before the marker is made, so that it starts out invisible.
    HideView();
    CreateView();
    timeCosts->SetVariant(PaceVariant::Field);
}

// False while the car is out, and on the last lap: two laps remaining will do, one will not.
bool SafetyCar::IsAvailable() const {
    return drivingStateMachine->IsState(DrivingStateId::SafetyCarParked) &&
           RaceSession::Current().GetLapsRemaining() > 1;
}

void SafetyCar::Deploy() {
    drivingStateMachine->SwitchTo(DrivingStateId::SafetyCarOut);
}

void SafetyCar::RequestMakeRoom() {
    GetDeployedState().RequestMakeRoom();
}

bool SafetyCar::IsPullingIn() const {
    return GetDeployedState().IsPullingIn();
}

// Fetches the state by its type, whether or not it is the current one.
CarDrivingStateSafetyCarOut& SafetyCar::GetDeployedState() const {
    return drivingStateMachine->GetState<CarDrivingStateSafetyCarOut>();
}

void SafetyCar::OnSessionStateEntered(CarSessionStateId state) {
    if (drivingStateMachine->IsState(DrivingStateId::SafetyCarOut)) GetDeployedState().OnSessionStateEntered(state);
}

void SafetyCar::Update() {
    RaceCar::Update();
    pathTracker->Advance();
    sessionStateMachine->Update();
    // Last, because it spends the braking requests and limits that the steps above may have set.
    Move();
}

void SafetyCar::OnTimingLineCrossed() {
    GetDeployedState().OnTimingLineCrossed();
}

}  // namespace undercut
