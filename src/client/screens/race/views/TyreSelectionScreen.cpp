/*
 * Lists the cars of the session with their stops and stints, beside a key that tells how long each
 * tyre on offer lasts. `Show` fills both lists afresh; the key is worked out for the player's
 * leading car, and each strategy row hands its car on to a `StintBar`. Several texts take their
 * values from the shared `TextArgs`, so these are set just before the text is made. After a
 * finished race `ReturnFalseHook` also leads on to the results.
 */
#include "client/screens/race/views/TyreSelectionScreen.h"

#include <vector>

#include "base/Lists.h"
#include "client/screens/management/feed/LinkedTextHandler.h"
#include "client/screens/race/control/TyreChoiceOption.h"
#include "client/screens/race/views/StintBar.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/gauges/TyreCompoundIcon.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tyres/TyreSet.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

REGISTER_BEHAVIOUR(TyreStrategyRow);
REGISTER_BEHAVIOUR(TyreKeyRow);
REGISTER_BEHAVIOUR(TyreSelectionScreen);

void TyreStrategyRow::Wire(Fields& fields) {
    WIRE(fields, colourGraphic, positionText, nameText, pitStopText, tyreIcon, stintBar);
}

void TyreStrategyRow::SetCar(const DriverCar& car, Style style) {
    SetProperty("rowStyle", style);
    colourGraphic->SetColour(car.driver->GetTeamColour());
    GameUtility::SetNumberText(positionText, car.GetPosition());
    nameText->SetLiteralText(car.driver->displayName);
    GameUtility::SetNumberText(pitStopText, car.lapTiming->GetPitStopCount());
    tyreIcon->ShowTyreSet(car.pitState->GetTyres());
    stintBar->SetCar(car);
}

void TyreKeyRow::Wire(Fields& fields) {
    WIRE(fields, tyreIcon, nameText, lifeText);
}

void TyreKeyRow::SetOption(const DriverCar& car, TyreOption option) {
    // Icon, name and life all come from one set that the car's own strategy builds for the option,
    // not from the tyres now on the car.
    const std::shared_ptr<TyreSet> tyres = car.runState->strategy.CreateTyreSet(option);
    tyreIcon->ShowTyreSet(*tyres);
    GameUtility::SetEnumText(nameText, tyres->compound);
    TyreOptionEntry::SetLifeText(lifeText, *tyres, car);
}

void TyreSelectionScreen::Wire(Fields& fields) {
    RaceViewScreen::Wire(fields);
    WIRE(fields, strategyList, compoundList, compoundCarText, lastLapText, stopsHeading);
}

void TyreSelectionScreen::Show() {
    RaceViewScreen::Show();
    const RaceSession& session = RaceSession::Current();
    strategyList->Fill<TyreStrategyRow>(Count(session.cars), [&](TyreStrategyRow& row, int i) {
        using enum TyreStrategyRow::Style;
        // The player's cars are tested first and override the stripe without shifting it: with a
        // player's car at index 1, the first four rows are Even, Player, Even, Odd.
        const DriverCar& car = *session.cars[i];
        row.SetCar(car, car.IsPlayerCar() ? Player : i % 2 == 0 ? Even : Odd);
    });

    const std::vector<TyreOption> options = TyreChoiceOption::GetOptionsOnOffer();
    const DriverCar& leadingCar = Required(Game::Current().raceCars->GetLeadingPlayerCar());
    compoundList->Fill<TyreKeyRow>(Count(options),
                                   [&](TyreKeyRow& row, int i) { row.SetOption(leadingCar, options[i]); });
    // Each car wears its tyres at its own driving style, so the key says whose laps it counts. The session is not
    // left for the driver's page, so the name is no link.
    TextArgs::subject = leadingCar.driver;
    compoundCarText->SetText(LinkedTextHandler::WithoutLinks(Localisation::GetText("PitWall.Stints.LifeFor")));
    // The argument is shared, so it is cleared once the text is made, or a later text could pick
    // up this driver.
    TextArgs::subject = nullptr;

    LocalisedText::SetText(session.IsRace() ? "PitWall.Stints.Stops" : "PitWall.Stints.Runs", stopsHeading);
    // A race is run to a set distance, so the label for the last lap is hidden in the other
    // sessions.
    lastLapText->SetActive(session.IsRace());
    TextArgs::number = session.totalLaps;
    LocalisedText::SetText("Race.Forecast.Lap", lastLapText);
}

bool TyreSelectionScreen::ReturnFalseHook() {
    // At the track the base class has already gone back to the race, and the way on to the results
    // must not run as well.
    if (RaceViewScreen::ReturnFalseHook()) return true;
    const RaceSession& session = RaceSession::Current();
    // In a timed session, or a race that is not over, nothing is opened and the caller is told so.
    if (!session.IsRace() || !session.finished) return false;

    const RaceResultEntry* best = Required(session.weekend->results.GetLatest()).GetBestPlayerEntry();
    // `best` is null when the player has no entry in the result, and the standings are shown then.
    // A position equal to `kPodiumPlaces` still counts as the podium.
    const bool isOnPodium = best && best->position <= kPodiumPlaces;
    UiManager::get_Instance().ShowScreen(isOnPodium ? Screens::kRaceResult : Screens::kSessionStandings);
    return true;
}

}  // namespace undercut
