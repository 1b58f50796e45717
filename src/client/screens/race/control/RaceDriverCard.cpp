/*
 * Fills the card for one car when `SetCar` is called, and afterwards redraws only the gauges
 * through `RefreshGauges`. Name, place and status therefore stay as they were until `SetCar` runs
 * again. The status text takes its numbers from the shared `TextArgs`, so these are filled before
 * the text is set.
 */
#include "client/screens/race/control/RaceDriverCard.h"

#include <algorithm>

#include "client/screens/race/control/RaceControlPanel.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/race/CarRowWidget.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(RaceDriverCard);

void RaceDriverCard::Wire(Fields& fields) {
    WIRE(fields, portrait, teamTint, nameText, positionText, statusText, tyreGauge, raceGauges);
}

void RaceDriverCard::SetCar(DriverCar& car) {
    const bool isRace = RaceSession::Current().IsRace();
    portrait->SetPerson(*car.driver);
    teamTint->SetColour(car.driver->GetTeamColour());
    nameText->SetLiteralText(car.driver->displayName);
    // Outside a race, a car with no best lap yet has not earned a place, so 0 is passed instead of
    // its position.
    GameUtility::SetOrdinalText(isRace || car.lapTiming->bestLap ? car.GetPosition() : 0, positionText);
    LocalisedText::SetText(PrepareStatusText(car), statusText);

    tyreGauge->SetCar(car);
    for (const auto& gauge : raceGauges) {
        gauge->SetVisible(isRace);
        gauge->SetCar(car);
    }
}

void RaceDriverCard::RefreshGauges() {
    tyreGauge->Refresh();
    for (const auto& gauge : raceGauges) gauge->Refresh();
}

// The first match wins, so the order matters: a retired car standing in the garage reads as
// retired, and the lap statuses are left to cars outside garage and pits.
const char* RaceDriverCard::PrepareStatusText(const DriverCar& car) {
    const RaceSession& session = RaceSession::Current();
    // The lap being driven is one more than those done, capped at the distance: 51 done of 52
    // gives 52, and so does 52 done.
    TextArgs::number = std::min(car.lapTiming->GetLapCount() + 1, session.totalLaps);
    TextArgs::number2 = session.totalLaps;

    if (RaceControlPanel::GetModeForGameState() == RaceControlMode::Garage) return "PitWall.Status.Grid";
    if (car.drivingStateMachine->IsInRetirementStates()) return "PitWall.Status.Retired";
    if (car.sessionStateMachine->GetCategory() == CarCategory::Garage) return "Race.Status.InGarage";
    if (car.sessionStateMachine->IsInPitCategory()) return "PitWall.Status.InPits";
    if (session.IsRace()) return PitOrders::IsStopPending(car) ? "PitWall.Status.StopCalled" : "PitWall.Status.Lap";
    if (car.lapTiming->IsOnInLap()) return "Race.Status.InLap";
    return car.lapTiming->currentLap->isOutLap ? "Race.Status.OutLap" : "PitWall.Status.FlyingLap";
}

}  // namespace undercut
