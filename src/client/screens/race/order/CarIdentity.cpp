/*
 * Fills what a line about any car begins with. Derived panels call ShowIdentity on each refresh;
 * it reads the car afresh and keeps nothing, so a row can be handed another car at any time.
 */
#include "client/screens/race/order/CarIdentity.h"

#include "client/widgets/gauges/TyreCompoundIcon.h"
#include "engine/Ui.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

void CarIdentity::Wire(Fields& fields) {
    WIRE(fields, driverNameText, tyreIcon);
}

void CarIdentity::ShowIdentity(const DriverCar& car) {
    const bool isPlaced = RaceSession::Current().IsRace() || car.lapTiming->HasLaps();
    const int previous = car.GetReferencePosition();
    SetProperty("place", isPlaced ? car.GetPosition() : 0);
    // Places gained are positive: from a reference of 8 to a position of 5 the trend is 3. It is 0
    // while the car has no place to show or no reference above 0.
    SetProperty("trend", isPlaced && previous > 0 ? previous - car.GetPosition() : 0);
    SetProperty("teamColour", car.driver->GetTeamColour());
    SetProperty("highlighted", car.IsPlayerCar());
    SetProperty("retired", car.drivingStateMachine->IsInRetirementStates());
    driverNameText->SetLiteralText(car.driver->lastName);
    tyreIcon->ShowTyreSet(car.pitState->GetTyres());
}

}  // namespace undercut
