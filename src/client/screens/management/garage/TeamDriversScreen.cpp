#include "client/screens/management/garage/TeamDriversScreen.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/cars/DriverCarSummary.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/game/Game.h"
#include "model/people/team/Team.h"

namespace undercut {

REGISTER_BEHAVIOUR(TeamDriversScreen);

void TeamDriversScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, driverSummaries, resultButton);
}

void TeamDriversScreen::Show() {
    ScreenBase::Show();
    for (int seat = 0; seat < TeamCars::kCarCount; ++seat) {
        if (Driver* driver = Game::PlayerTeam().GetDriver(seat)) driverSummaries[seat]->Setup(*driver);
    }
    resultButton->SetActive(Game::Current().partDesign->HasFinishedJob());
}

}  // namespace undercut
