/*
 * Shows a team's badge either as a named sprite or as a badge borrowed from the shared pool, and
 * switches between the two. The sprite path clears away the other displays and returns the loan,
 * while the custom path blanks the sprite and borrows a badge or keeps the one it has. The
 * player's logo refreshes itself through the same entry point when it is enabled and when the
 * screen changes. The colour widget stands apart and tints whichever graphics are wired.
 */
#include "client/widgets/art/TeamLogo.h"

#include <fmt/format.h>

#include "base/Service.h"
#include "client/ui/SpriteLibrary.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/TeamLogoPool.h"
#include "client/widgets/art/TeamLogoVariant.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"

namespace undercut {

REGISTER_BEHAVIOUR(TeamLogo);
REGISTER_BEHAVIOUR(PlayerTeamLogo);
REGISTER_BEHAVIOUR(TeamColourImage);

void TeamLogo::Wire(Fields& fields) {
    WIRE(fields, displayMode, plain, image, noTeamObject, logoHolder);
}

void TeamLogo::SetTeam(const Team* team) {
    if (!team || team->IsNoTeam()) {
        ShowSprite("");
        // Must follow ShowSprite, which switches this object off.
        noTeamObject->SetActive(true);
    } else if (team->HasLogo()) {
        ShowCustom(*team);
    } else {
        ShowReadyMade(team->id);
    }
}

void TeamLogo::ReleaseLogo() {
    // Find is used because the pool may be absent. Having no badge on loan is fine too, as the
    // pool ignores null.
    if (TeamLogoPool* pool = Service<TeamLogoPool>::Find()) pool->Release(logo);
    logo = nullptr;
}

void TeamLogo::SetTeamIndex(int teamId) {
    // With a game running, the team may wear a custom badge, so the id alone does not decide the
    // picture.
    if (Game::HasGame()) return SetTeam(&Game::Current().teams->FindById(teamId));
    ShowReadyMade(teamId);
}

void TeamLogo::ShowReadyMade(int teamId) {
    switch (displayMode) {
        // Team 4 shows "Team4", or "Team4Plain" when plain.
        case DisplayMode::Badge: return ShowSprite(fmt::format("Team{}{}", teamId, plain ? "Plain" : ""));
        case DisplayMode::Emblem: return ShowSprite(fmt::format("Team{}Emblem", teamId));
        case DisplayMode::WhiteEmblem: return ShowSprite(fmt::format("Team{}White", teamId));
    }
}

void TeamLogo::ShowCustom(const Team& team) {
    // The emblem modes use one shared sprite for every custom team, so they borrow nothing from
    // the pool.
    if (displayMode == DisplayMode::Emblem) return ShowSprite("TeamCustomEmblem");
    if (displayMode == DisplayMode::WhiteEmblem) return ShowSprite("TeamCustomWhite");

    image->SetSprite("");
    noTeamObject->SetActive(false);
    logoHolder->SetActive(true);
    const int design = team.logo->badgeIndex;
    // A badge of the same design is kept. Another goes back before the next is borrowed, so that
    // this logo never holds two.
    if (logo && logo->GetDesign() != design) ReleaseLogo();
    if (!logo) {
        logo = Service<TeamLogoPool>::Get().Get(design, *logoHolder);
        if (!logo) return;  // A design that no longer exists shows no badge.
        logo->SetProperty("fillsParent", true);
    }
    // Runs for a kept badge as well, since the names or colours may have changed while the design
    // did not.
    logo->Setup(team.logo->name, team.logo->shortName, plain ? TeamLogoMode::FixedColours : TeamLogoMode::TeamColours,
                &team.colours);
}

void TeamLogo::ShowSprite(const std::string& name) {
    // An empty name clears the image without asking the library.
    image->SetSprite(name.empty() ? name : SpriteLibrary::Get(SpriteCategory::Logos, name));
    noTeamObject->SetActive(false);
    logoHolder->SetActive(false);
    ReleaseLogo();
}

void PlayerTeamLogo::Wire(Fields& fields) {
    WIRE(fields, teamLogo);
    // The HUD stays up while the player edits the badge or moves to another team.
    UiManager::ScreenChanged.Connect(*this, &PlayerTeamLogo::Refresh);
}

void PlayerTeamLogo::OnEnable() {
    Refresh();
}

void PlayerTeamLogo::Refresh() {
    // A screen change can arrive while this is disabled; it is skipped then, and OnEnable catches
    // up.
    if (IsActiveAndEnabled() && Game::HasGame()) teamLogo->SetTeam(Game::FindPlayerTeam());
}

void TeamColourImage::Wire(Fields& fields) {
    WIRE_OPTIONAL(fields, firstGraphic, secondGraphic, thirdGraphic);
}

void TeamColourImage::SetTeam(const Team* team) {
    if (!team) return;
    if (firstGraphic) firstGraphic->SetColour(team->colours[TeamColourSlot::Image1]);
    if (secondGraphic) secondGraphic->SetColour(team->colours[TeamColourSlot::Image2]);
    if (thirdGraphic) thirdGraphic->SetColour(team->colours[TeamColourSlot::Image3]);
}

}  // namespace undercut
