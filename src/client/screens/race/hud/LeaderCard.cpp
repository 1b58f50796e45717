#include "client/screens/race/hud/LeaderCard.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

REGISTER_BEHAVIOUR(LeaderCard);

void LeaderCard::Wire(Fields& fields) {
    WIRE(fields, body, titleText, portrait, nameText, teamText, teamColourGraphic);
}

// Written afresh when the race comes back into view, which may be in a language chosen meanwhile.
void LeaderCard::OnEnable() {
    shownCar = nullptr;
    Update();
}

void LeaderCard::Update() {
    if (!Game::HasGame()) return;
    const RaceSession& session = RaceSession::Current();
    DriverCar* leader = session.HasState() ? session.GetLeader() : nullptr;
    // Before the first time of a timed session nobody leads it.
    if (leader && !session.IsRace() && !leader->lapTiming->bestLap) leader = nullptr;
    body->SetActive(leader != nullptr);
    if (!leader) return;
    // Small while the session runs, large for the winner or the pole-sitter.
    const bool settled = session.finished;
    const bool isShown = shownCar.Get() == leader && shownSettled == settled;
    shownCar = leader;
    shownSettled = settled;
    if (isShown) return;

    SetProperty("settled", settled);
    if (settled) {
        LocalisedText::SetText(session.IsRace() ? "Race.Leader.Winner" : "Race.Leader.Pole", titleText);
    } else {
        LocalisedText::SetText(session.IsRace() ? "Race.Leader.Leading" : "Race.Leader.Fastest", titleText);
    }
    portrait->SetPerson(*leader->driver);
    nameText->SetLiteralText(leader->driver->lastName);
    teamText->SetLiteralText(leader->GetTeam().GetDisplayName());
    teamColourGraphic->SetColour(leader->driver->GetTeamColour());
}

}  // namespace undercut
