/*
 * Presents the starting grid, one SessionTimingRow for each car of the current session. A row
 * mixes two sources: position and tyres come from the car as it stands now, while the time comes
 * from the results recorded for the weekend's timed session. The forward press leads to the
 * kPostRace screen.
 */
#include "client/screens/race/results/SessionTimingScreen.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "client/widgets/gauges/TyreCompoundIcon.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

// A missing list, a missing entry or a best lap of 0 or less all give the minus text, so a driver
// who set no time still gets a row. First place is judged by the position in the timed results,
// not by the car's place on the grid: that entry shows a full lap time, the others their gap.
std::string DescribeGridTime(const Driver& driver) {
    const RaceResultList* results = RaceSession::Current().weekend->results.GetFirstList(SessionType::Timed);
    const RaceResultEntry* entry = results ? results->FindEntry(driver) : nullptr;
    if (!entry || entry->bestLapTime <= 0) return std::string(UiPalette::MinusText);
    return entry->position == 1 ? GameUtility::FormatLapTime(false, entry->bestLapTime)
                                : GameUtility::FormatTimeGap(false, entry->gap);
}

}  // namespace

REGISTER_BEHAVIOUR(SessionTimingRow);
REGISTER_BEHAVIOUR(SessionTimingScreen);

void SessionTimingRow::Wire(Fields& fields) {
    WIRE(fields, portrait, teamImage, driverNameText, teamNameText, standingText, positionText, timeText,
         compoundImage);
}

void SessionTimingRow::SetCar(const DriverCar& car) {
    const Driver& driver = *car.driver;
    // The single event test comes first, so the championship is not asked for in that mode. At
    // event index 0 no round has been completed, so there is no standing to show, and the label is
    // given 0 instead.
    const bool hasStandings = !Game::Current().IsSingleEvent() && Game::PlayerChampionship().currentEventIndex > 0;
    SetProperty("highlighted", car.IsPlayerCar());
    // Even positions are set back from odd ones, so 2 and 4 are staggered while 1 and 3 are not.
    SetProperty("staggered", car.GetPosition() % 2 == 0);
    portrait->SetPerson(driver);
    teamImage->SetTeam(car.GetTeam());
    driverNameText->SetLiteralText(driver.name);
    teamNameText->SetLiteralText(car.GetTeam().name);
    GameUtility::SetOrdinalText(hasStandings ? driver.GetStandingPosition() : 0, standingText);
    GameUtility::SetOrdinalText(car.GetPosition(), positionText);
    timeText->SetText(DescribeGridTime(driver));
    // The colour follows the car's grid position, unlike the text, which follows the timed
    // results.
    timeText->SetColour(car.GetPosition() == 1 ? UiPalette::FastestTime : UiPalette::Neutral);
    compoundImage->ShowTyreSet(car.pitState->GetTyres());
}

void SessionTimingScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, rows);
}

void SessionTimingScreen::Show() {
    ScreenBase::Show();
    const auto& cars = RaceSession::Current().cars;
    rows->Fill<SessionTimingRow>(Count(cars), [&](SessionTimingRow& row, int i) { row.SetCar(*At(cars, i)); });
}

bool SessionTimingScreen::ReturnFalseHook() {
    UiManager::get_Instance().ShowScreen(Screens::kPostRace);
    return true;
}

}  // namespace undercut
