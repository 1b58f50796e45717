/*
 * Shows a championship's season awards on two cards, one for the driver and one for the team. The
 * selector starts on the player's championship, and each change runs the same refresh, which
 * gathers the awards afresh and fills the portrait, logo, livery and cards from them.
 */
#include "client/screens/management/winter/ChampionshipComparisonScreen.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/TeamLogo.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "client/widgets/controls/ChampionshipSelector.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/standings/SeasonAwards.h"
#include "text/NumberFormatting.h"

namespace undercut {

REGISTER_BEHAVIOUR(AwardCard);
REGISTER_BEHAVIOUR(ChampionshipComparisonScreen);

void AwardCard::Wire(Fields& fields) {
    WIRE(fields, winnerText, expectedText, finishedText, prizeText, teamTint, playerMarker);
}

// Knows nothing of drivers or teams: the caller passes the name, places, prize and colour, so one
// card type serves both awards.
void AwardCard::Show(const std::string& winner, int expectedPosition, int position, Money prize, Color colour,
                     bool isPlayers) {
    winnerText->SetLiteralText(winner);
    GameUtility::SetOrdinalText(expectedPosition, expectedText);
    GameUtility::SetOrdinalText(position, finishedText);
    prizeText->SetText(GameUtility::FormatCurrencyLong(prize));
    teamTint->SetColour(colour);
    playerMarker->SetActive(isPlayers);
}

void ChampionshipComparisonScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, championshipSelector, driverAward, teamAward, portrait, teamLogo, teamLivery);
}

void ChampionshipComparisonScreen::Show() {
    ScreenBase::Show();
    SetHudExtrasVisible(false);
    SetBottomBarMode(BottomBarMode::Ceremony);
    ChampionshipSelector::Bind(*championshipSelector, Game::PlayerChampionship(), [this] { OnChampionshipChanged(); });
    // Fills the screen for the starting championship along the same path as a later pick.
    OnChampionshipChanged();
}

void ChampionshipComparisonScreen::OnChampionshipChanged() {
    const SeasonAwardsData awards = SeasonAwardsData::Of(ChampionshipSelector::GetSelected(*championshipSelector));
    // Both awards must have a winner; there is no display for an award without one.
    Driver& driver = Required(awards.driver.subject);
    portrait->SetPerson(driver);
    // The card takes its colour from the driver's team, so the winning driver must have a team at
    // this point.
    driverAward->Show(driver.name, awards.driver.expectedPosition, awards.driver.position, awards.prize,
                      Required(driver.GetTeam()).colours[TeamColourSlot::Interface], driver.IsInPlayerTeam());

    Team& team = Required(awards.team.subject);
    teamLogo->SetTeam(&team);
    teamLivery->SetTeam(team);
    // The prize is the same figure as on the driver's card, as the awards hold one amount for
    // both.
    teamAward->Show(team.name, awards.team.expectedPosition, awards.team.position, awards.prize,
                    team.colours[TeamColourSlot::Interface], team.IsPlayerTeam());
}

}  // namespace undercut
