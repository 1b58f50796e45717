/*
 * Carries out a penalty on a car and saves the verdict.
 */
#include "model/race/control/RaceControlPenalty.h"

#include "base/Archive.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

// The decision is not looked at here, so the caller must check for Penalty first.
void RaceControlPenalty::Apply(DriverCar& car) const {
    car.runState->OnRunStarted();
    RaceSession::Current().messageList.Add(RaceMessageKind::Penalty, car);
}

void RaceControlPenalty::Serialise(Archive& archive) {
    archive.Enum("decision", decision, Decision::NoFurtherAction);
}

}  // namespace undercut
