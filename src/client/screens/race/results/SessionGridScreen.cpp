/*
 * Lists every car of the current session with its time and, after a race, its points. Show fills
 * one ResultRow per car and passes the session type down, which decides whether the row describes
 * a qualifying lap or a race result. Race rows combine the live car with the recorded result,
 * which may be absent. After a race, the forward press leads to the tyre selection screen.
 */
#include "client/screens/race/results/SessionGridScreen.h"

#include "base/Lists.h"
#include "client/screens/race/order/GapText.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/TeamLogo.h"
#include "client/widgets/weekend/RaceEventPanel.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

// A car with no best lap shows the minus text, and this is tested first so that no time is read
// for it. The car in first place shows its full lap time, and the others show their gap to it.
std::string DescribeQualifyingTime(const DriverCar& car) {
    const CarLapTiming& timing = *car.lapTiming;
    if (!timing.bestLap) return std::string(UiPalette::MinusText);
    return car.GetPosition() == 1 ? GameUtility::FormatLapTime(false, timing.GetBestLapTime())
                                  : GameUtility::FormatTimeGap(false, timing.gapToLeader);
}

// The order of the checks matters: a recorded retirement comes before position and gap, so a
// retired car never shows a time. The winner shows the minus text, being the car the others are
// measured from. With 50 laps for the first entry and 48 for this car, lapsDown is 2 and the laps
// text is used; with 50 and 50 it is 0 and the time gap is used. Without a recorded result
// lapsDown is also 0, so the live gap is shown.
std::string DescribeRaceTime(const DriverCar& car, const RaceResultList* results, const RaceResultEntry* result) {
    if (result && result->HasRetired()) return Localisation::GetText("Result.Retired");
    if (car.GetPosition() == 1) return std::string(UiPalette::MinusText);
    // A car that the winner lapped is laps down, as the running order said while it raced, not a time behind.
    const int lapsDown = result ? results->entries.front().lapCount - result->lapCount : 0;
    return lapsDown > 0 ? GapText::FormatLaps(lapsDown) : GameUtility::FormatTimeGap(false, car.lapTiming->gapToLeader);
}

}  // namespace

REGISTER_BEHAVIOUR(ResultRow);
REGISTER_BEHAVIOUR(SessionGridScreen);

void ResultRow::Wire(Fields& fields) {
    WIRE(fields, teamColour, teamLogo, positionText, driverNameText, teamNameText, timeText, pointsText);
}

void ResultRow::SetCar(const DriverCar& car, SessionType type) {
    SetProperty("highlighted", car.IsPlayerCar());
    teamColour->SetColour(car.driver->GetTeamColour());
    teamLogo->SetTeam(&car.GetTeam());
    GameUtility::SetNumberText(positionText, car.GetPosition());
    driverNameText->SetLiteralText(car.driver->name);
    teamNameText->SetLiteralText(car.GetTeam().name);
    pointsText->SetActive(type == SessionType::Race);
    // Outside a race the row ends here, leaving the points label hidden with its old content.
    if (type != SessionType::Race) return timeText->SetText(DescribeQualifyingTime(car));

    // The recorded result knows of retirements and of a finale's double points.
    const RaceResultList* results = RaceSession::Current().weekend->results.GetFirstList(SessionType::Race);
    // A missing list or a driver without an entry leaves result null: the row then shows 0 points
    // in the disabled colour and takes its time from the car alone.
    const RaceResultEntry* result = results ? results->FindEntry(*car.driver) : nullptr;
    const int points = result ? result->points : 0;
    timeText->SetText(DescribeRaceTime(car, results, result));
    GameUtility::SetNumberText(pointsText, points);
    pointsText->SetColour(points > 0 ? UiPalette::Positive : UiPalette::Disabled);
}

bool SessionGridScreen::Open() {
    if (Game::Current().IsSingleEvent() || !RaceSession::Current().IsRace()) return false;
    UiManager::get_Instance().ShowScreen(Screens::kSessionGrid);
    return true;
}

void SessionGridScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, eventPanel, rows);
}

void SessionGridScreen::Show() {
    ScreenBase::Show();
    const RaceSession& session = RaceSession::Current();
    SetTopBarTitle(session.IsRace() ? "Result.Title.Race" : "Result.Title.Qualifying");
    SetProperty("isRace", session.IsRace());
    eventPanel->ShowEvent(Game::PlayerChampionship());
    // Rows follow the order of session.cars, while the number in each row comes from the car's own
    // position.
    rows->Fill<ResultRow>(Count(session.cars), [&](ResultRow& row, int i) {
        row.SetCar(*At(session.cars, i), session.GetCurrentSessionType());
    });
}

// Outside a race this returns false and changes no screen.
bool SessionGridScreen::ReturnFalseHook() {
    if (!RaceSession::Current().IsRace()) return false;
    UiManager::get_Instance().ShowScreen(Screens::kTyreSelection);
    return true;
}

}  // namespace undercut
