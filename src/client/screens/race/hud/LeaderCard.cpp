#include "client/screens/race/hud/LeaderCard.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

REGISTER_BEHAVIOUR(LeaderCard);

void LeaderCard::Wire(Fields& fields) {
    WIRE(fields, body, titleText, portrait, nameText, teamText, teamColourGraphic);
}

void LeaderCard::Update() {
    if (!Game::HasGame()) return;
    const RaceSession& session = RaceSession::Current();
    DriverCar* winner = session.finished ? session.GetLeader() : nullptr;
    body->SetActive(winner != nullptr);
    if (std::exchange(shownCar, winner).Get() == winner || !winner) return;

    LocalisedText::SetText(session.IsRace() ? "Race.Leader.Winner" : "Race.Leader.Pole", titleText);
    portrait->SetPerson(*winner->driver);
    nameText->SetLiteralText(winner->driver->lastName);
    teamText->SetLiteralText(winner->GetTeam().GetDisplayName());
    teamColourGraphic->SetColour(winner->driver->GetTeamColour());
}

}  // namespace undercut
