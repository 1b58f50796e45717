/*
 * Shows a summary for each seated driver, a button when a part design is finished and, on narrow
 * screens, the next race or the end of the season. Show fills everything; Update then watches for
 * a change between narrow and wide and refreshes just that last part.
 */
#include "client/screens/management/garage/TeamDriversScreen.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/cars/DriverCarSummary.h"
#include "client/widgets/weekend/CircuitWidgets.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/game/Game.h"
#include "model/people/team/Team.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(TeamDriversScreen);

void TeamDriversScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, driverSummaries, resultButton, narrowScreenObject, nextRaceObject, seasonOverObject, nextCircuit,
         keyParts);
}

void TeamDriversScreen::Show() {
    ScreenBase::Show();
    for (int seat = 0; seat < TeamCars::kCarCount; ++seat) {
        // An empty seat is skipped, and its summary stays as it was.
        if (Driver* driver = Game::PlayerTeam().GetDriver(seat)) driverSummaries[seat]->Setup(*driver);
    }
    resultButton->SetActive(Game::Current().partDesign->HasFinishedJob());
    ShowNarrowScreenObject();
}

void TeamDriversScreen::Update() {
    // Compares with the object's own state, so the work is done on a change and not on each frame.
    if (narrowScreenObject->IsActiveSelf() != IsNarrowScreen()) ShowNarrowScreenObject();
}

void TeamDriversScreen::ShowNarrowScreenObject() {
    narrowScreenObject->SetActive(IsNarrowScreen());
    if (!narrowScreenObject->IsActiveSelf()) return;
    const Championship& championship = Game::PlayerChampionship();
    const bool isSeasonOver = championship.IsLastEventFinished();
    nextRaceObject->SetActive(!isSeasonOver);
    seasonOverObject->SetActive(isSeasonOver);
    // The current event is looked up only while the season still has a race to show.
    if (isSeasonOver) return;
    const Circuit& circuit = *championship.GetCurrentEvent().circuit;
    nextCircuit->SetCircuit(circuit);
    keyParts->SetCircuit(&circuit);
}

}  // namespace undercut
