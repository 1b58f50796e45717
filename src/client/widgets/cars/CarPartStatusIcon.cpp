/*
 * Fills one icon with the level and series rank of one part type on a driver's car. Setup goes
 * from the driver to the team, the car and the championship, where it splits: a standard part gets
 * a marker and an empty gauge, the others a level and a rank. partType has to be set before Setup,
 * since the part, its colour and its rank are all looked up with it.
 */
#include "client/widgets/cars/CarPartStatusIcon.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/cars/CarPartSlotView.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "client/widgets/images/SpriteImages.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/TeamCars.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarPartStatusIcon);

void CarPartStatusIcon::Wire(Fields& fields) {
    WIRE(fields, partType, rankGauge, typeIcon, typeNameText, levelText, specMarker);
}

void CarPartStatusIcon::Setup(const Driver& driver, bool animate, bool fromZero) {
    const Team* team = driver.GetTeam();
    // The seat is checked before the car is asked for, so a driver whom the team's index doesn't
    // find leaves the icon as it was.
    if (!team || team->IndexOfDriver(driver) < 0) return;
    const Car& car = team->cars->GetCarOfDriver(driver);
    typeIcon->SetIconIndex(partType);
    GameUtility::SetEnumText(typeNameText, partType);
    GameUtility::SetNumberText(levelText, car.GetPart(partType).level);
    levelText->SetColour(CarPartSlotView::ColourRank(car, partType));

    const bool isSpec = team->championship->IsSpecPart(partType);
    specMarker->SetActive(isSpec);
    if (isSpec) {
        levelText->SetText("");  // A standard part's level is on no scale that the other parts share.
        return rankGauge->Clear();
    }
    const PartRanking& ranking = *team->championship->runner->parts;
    const Rank rank = ranking.GetRankForDriver(driver, partType);
    rankGauge->SetValue(rank.position, ranking.GetEntryCount(partType), rank.tied, animate, fromZero);
}

}  // namespace undercut
