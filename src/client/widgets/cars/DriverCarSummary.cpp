/*
 * Fills a summary card for one driver's car and opens the car slots screen from it. Setup stores
 * the driver and pushes data into the card, texture, detail and gauge widgets. Both buttons share
 * OnClick, which passes on the stored driver, so Setup has to come before a click can lead
 * anywhere useful.
 */
#include "client/widgets/cars/DriverCarSummary.h"

#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "client/widgets/cars/DriverCarSummaryPanel.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "client/widgets/labels/SmallLabels.h"
#include "client/widgets/people/PersonCard.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(DriverCarSummary);

void DriverCarSummary::Wire(Fields& fields) {
    WIRE(fields, titleText, personCard, button, partsButton, detailPanel, rankGauge, ratingLabel, textureImage);
    button->OnClick(*this, &DriverCarSummary::OnClick);
    partsButton->OnClick(*this, &DriverCarSummary::OnClick);
}

void DriverCarSummary::Setup(Driver& shown) {
    driver = shown;
    // The texture and the ranking both come from the team, so the driver must have one.
    const Team& team = Required(shown.GetTeam());
    LocalisedText::SetText(shown.GetSeatIndex() == 0 ? "Cars.First" : "Cars.Second", titleText);
    personCard->SetPerson(shown);
    textureImage->SetTeam(team);
    detailPanel->SetDriver(shown, true, true);

    const CarRanking& ranking = *team.championship->runner->cars;
    const Rank rank = ranking.GetRankForDriver(shown);
    rankGauge->SetValue(true, rank.tied, true, true, static_cast<float>(rank.position),
                        static_cast<float>(ranking.GetCount()));
    // The outlook is updated before its rating is read; in the other order the label could show an
    // earlier rating.
    shown.outlook.Update();
    ratingLabel->SetValue(shown.outlook.carRating);
}

void DriverCarSummary::OnClick() {
    UiManager::get_Instance().ShowScreenWithData(Screens::kCarSlots, driver);
}

}  // namespace undercut
