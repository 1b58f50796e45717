/*
 * Lets a state move its own car on; its OnExit and the next state's OnEnter run before ChangeState
 * returns.
 */
#include "model/race/logistics/CarSessionState.h"

#include "model/race/cars/RaceCar.h"
#include "model/race/logistics/CarSessionStateMachine.h"

namespace undercut {

CarSessionState::CarSessionState(RaceCar& owner) : car(owner) {}

void CarSessionState::ChangeState(CarSessionStateId id) const {
    car->sessionStateMachine->ChangeStateById(id);
}

}  // namespace undercut
