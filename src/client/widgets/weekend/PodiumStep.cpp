/*
 * Fills one podium step from a race result, reading the driver and team through the result's
 * references, both of which must be set.
 */
#include "client/widgets/weekend/PodiumStep.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/calendar/RaceResultList.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(PodiumStep);

void PodiumStep::Wire(Fields& fields) {
    WIRE(fields, portrait, teamImage, teamColour, positionText, nameText, teamText, pointsText, standingText);
}

void PodiumStep::Show(const RaceResultEntry& result) {
    const Team& team = *result.team;
    portrait->SetPerson(*result.driver);
    teamImage->SetTeam(team);
    teamColour->SetColour(team.colours[TeamColourSlot::Interface]);
    GameUtility::SetOrdinalText(result.position, positionText);
    nameText->SetLiteralText(result.driver->name);
    teamText->SetLiteralText(team.name);
    // TextArgs is shared state rather than a parameter, so each number is stored before the text
    // that goes with it is set.
    TextArgs::number = result.points;
    LocalisedText::SetText("Podium.Points", pointsText);
    TextArgs::number2 = result.driver->GetStandingPosition();
    LocalisedText::SetText("Podium.Standing", standingText);
    // A single event hides the standing line; the label is switched both ways, so a reused step
    // gets it back.
    standingText->SetActive(!Game::Current().IsSingleEvent());
    SetProperty("highlighted", team.IsPlayerTeam());
}

}  // namespace undercut
