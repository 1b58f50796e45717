/*
 * Gives car code short ways to the running game's registry and to the session's message list,
 * looking both up afresh on each call.
 */
#include "model/race/cars/RaceContext.h"

#include "model/game/Game.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/messages/RaceMessageKind.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

// The game must already have its registry, as the pointer is not checked.
RaceCarRegistry& CurrentRaceCars() {
    return *Game::Current().raceCars;
}

void PostRaceMessage(RaceMessageKind kind, const DriverCar& car, const DriverCar* otherCar) {
    RaceSession::Current().messageList.Add(kind, car, otherCar);
}

}  // namespace undercut
