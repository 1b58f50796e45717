/*
 * Supplies the default round of a trigger, which offers each of the player's cars that passes
 * CanCarTrigger to Watch, and the choice between popup and radio for calls that need explaining
 * once. Subclasses replace either step, or the whole round.
 */
#include "model/race/messages/RaceMessageTrigger.h"

#include "model/game/Game.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/RaceMessageBoard.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

void RaceMessageTrigger::Update() {
    const RaceCarRegistry& registry = *Game::Current().raceCars;
    for (int seat = 0; seat < RaceCarRegistry::kCarsPerTeam; ++seat) {
        if (DriverCar* car = registry.GetPlayerCar(seat); car && CanCarTrigger(*car)) Watch(*car);
    }
}

bool RaceMessageTrigger::CanCarTrigger(const DriverCar& car) const {
    return !car.sessionStateMachine->IsInPitCategory() && !car.lapTiming->finished &&
           !car.drivingStateMachine->IsInRetirementStates() && car.runState->GetStatus() == RunStatus::Idle;
}

void RaceMessageTrigger::QueueExplainingOnce(RaceMessage message, bool& explained) {
    // The exchange returns the old flag and raises it in one go: the first call sees false and
    // goes to the general queue, later ones see true.
    if (std::exchange(explained, true))
        board.QueueForCar(std::move(message));
    else
        board.QueueGeneral(std::move(message));
}

}  // namespace undercut
