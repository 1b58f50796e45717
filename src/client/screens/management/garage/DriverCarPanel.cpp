/*
 * Shows a driver's car as it stands after each change in the fitting screen, measured against how
 * it stood before. Setup must run first and before parts move, since it records the old part and
 * the state of the car; Refresh can then run after each change, and GetComparisonFlag reads the
 * result.
 */
#include "client/screens/management/garage/DriverCarPanel.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "client/widgets/cars/CarPartComparison.h"
#include "client/widgets/cars/CarPartSlotView.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(DriverCarPanel);

void DriverCarPanel::Wire(Fields& fields) {
    PersonCard::Wire(fields);
    WIRE(fields, toggle, levelSumText, conditionText, rankGauge, carImage, slotView, comparison);
}

void DriverCarPanel::Setup(int seat, CarPartType type) {
    const Team& team = Game::PlayerTeam();
    car = team.GetCar(seat);
    partType = type;
    // Shared ownership keeps the old part alive for the comparison even after the car has let go
    // of it.
    previousPart = car->SharePart(type);
    SetPerson(team.GetSeatedDriver(seat));
    carImage->SetTeam(team);
    comparison->Capture(*car);
}

void DriverCarPanel::Refresh() {
    GameUtility::SetNumberText(levelSumText, car->GetOwnLevelSum());
    GameUtility::SetNumberTextWithSuffix(conditionText, car->GetAverageCondition());
    const CarRanking& ranking = *Game::PlayerChampionship().runner->cars;
    const Rank rank = ranking.GetRank(car->GetTeam(), car->carIndex);
    rankGauge->SetValue(true, rank.tied, true, false, static_cast<float>(rank.position),
                        static_cast<float>(ranking.GetCount()));

    // Until a part moves, both sides of the comparison are the same part.
    slotView->ShowComparison(car->GetPart(partType), *previousPart);
    slotView->Setup(*car, partType);
    comparison->Refresh();
}

bool DriverCarPanel::GetComparisonFlag() const {
    return comparison->HasNewUnlocks();
}

}  // namespace undercut
