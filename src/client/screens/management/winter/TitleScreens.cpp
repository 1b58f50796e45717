#include "client/screens/management/winter/TitleScreens.h"

#include <fmt/format.h>

#include "client/audio/AudioManager.h"
#include "client/scene/trophy/TrophyModelView.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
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

void TitleScreen::Present(Person& winner, Team& team) {
    SetHudExtrasVisible(false);
    SetBottomBarMode(BottomBarMode::Ceremony);
    portrait->SetPerson(winner);
    winnerText->SetLiteralText(winner.name);
    teamNameText->SetLiteralText(team.name);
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
    Driver& champion = Required(Game::PlayerChampionship().standings.GetDriverEntry(0).driver);
    Present(champion, Required(champion.GetTeam()));
}

bool ChampionDriverScreen::ReturnFalseHook() {
    if (!PlayerTitles::Find().teams) return false;
    UiManager::get_Instance().ShowScreen(Screens::kTeamIntro);
    return true;
}

void TeamIntroScreen::Show() {
    ScreenBase::Show();
    Present(*Game::Current().player, Game::PlayerTeam());
}

}  // namespace undercut
