/*
 * Celebrates the season's champions on two screens that share one layout. Each screen's Show picks
 * a face, a team and two lines of text and passes them to Present, which fills the widgets and
 * plays the sound. From the drivers' champion, continue can lead on to the teams' title through
 * the season-end state.
 */
#include "client/screens/management/winter/TitleScreens.h"

#include <fmt/format.h>

#include "client/app/states/WinterStates.h"
#include "client/audio/AudioManager.h"
#include "client/scene/trophy/TrophyModelView.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/SeasonAwards.h"

namespace undercut {

REGISTER_BEHAVIOUR(ChampionDriverScreen);
REGISTER_BEHAVIOUR(TeamIntroScreen);

void TitleScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, portrait, winnerText, teamNameText, yearText, teamTint, teamTexture, championshipIcon, trophyView);
}

// The two lines come apart from the face and the team because their roles swap: a driver's title
// leads with the person's name, a team's title with the team's. Championship, colours and trophy
// come from the team.
void TitleScreen::Present(Person& face, Team& team, std::string_view headline, std::string_view byline) {
    SetHudExtrasVisible(false);
    SetBottomBarMode(BottomBarMode::Ceremony);
    portrait->SetPerson(face);
    winnerText->SetLiteralText(headline);
    teamNameText->SetLiteralText(byline);
    yearText->SetText(
        fmt::format("{}  ·  {}", team.championship->GetLocalisedName(), Game::Current().clock->GetYear()));
    teamTint->SetColour(team.colours[TeamColourSlot::Interface]);
    teamTexture->SetTeam(team);
    championshipIcon->SetChampionship(*team.championship);
    trophyView->ShowForChampionship(*team.championship);
    AudioManager::get_Instance().resultCue->PlayRandom();
}

void ChampionDriverScreen::Show() {
    ScreenBase::Show();
    // Entry 0 leads the standings. The champion may belong to a rival team, so the team is taken
    // from the driver and not from the player. Both must exist.
    Driver& champion = Required(Game::PlayerChampionship().standings.GetDriverEntry(0).driver);
    Team& team = Required(champion.GetTeam());
    Present(champion, team, champion.name, team.name);
}

bool ChampionDriverScreen::ReturnFalseHook() {
    // False leaves continue to its usual course. True, below, says that the press has been used to
    // open the teams' title.
    if (!PlayerTitles::Find().teams) return false;
    GameStateManager::Current().GetState<SeasonEndState>().ShowTeamTitle();
    return true;
}

void TeamIntroScreen::Show() {
    ScreenBase::Show();
    // The title is the team's: its name leads, and the principal's face and name stand beside it.
    Present(*Game::Current().player, Game::PlayerTeam(), Game::PlayerTeam().name, Game::Current().player->name);
}

}  // namespace undercut
