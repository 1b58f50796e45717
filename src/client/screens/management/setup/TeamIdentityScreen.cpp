/*
 * Edits a team's name, badge and colours, for a new career's team or for an existing one. All the
 * work is done on creationData, which the panels and the preview share and which reaches the team
 * through Commit. It must exist before the panels are set up, so Show makes or reuses it first.
 * Any change from a panel or the identity choice goes through OnDataChanged, which checks the
 * inputs again and redraws both panels and preview.
 */
#include "client/screens/management/setup/TeamIdentityScreen.h"

#include "base/Lists.h"
#include "base/RandomUtil.h"
#include "client/screens/management/editors/TeamEditPanels.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/widgets/art/TeamLogo.h"
#include "client/widgets/art/TeamLogoVariant.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "model/game/Game.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamCreationData.h"

namespace undercut {

REGISTER_BEHAVIOUR(TeamIdentityScreen);

void TeamIdentityScreen::Wire(Fields& fields) {
    EditorScreen::Wire(fields);
    WIRE(fields, editPanels, identityChoice, defaultIdentityToggle, customIdentityToggle, carImage, customBadge,
         ownBadge, teamNameText, tint);
    for (const auto& panel : editPanels) panel->changed.Connect(*this, &TeamIdentityScreen::OnDataChanged);
    // Only this toggle is listened to: it reports being switched off as well, which stands for the
    // custom identity.
    defaultIdentityToggle->OnChanged(*this, [this](bool isOn) {
        creationData->keepsOwnIdentity = isOn;
        OnDataChanged();
    });
}

void TeamIdentityScreen::Show() {
    if (IsEditing()) {
        // Made anew at each showing, so edits discarded earlier do not come back.
        creationData = std::make_shared<TeamCreationData>(Required(get_Data<Team>()));
    } else {
        PrepareNewTeam();
    }
    for (const auto& panel : editPanels) panel->SetActive(panel == editPanels.front());
    EditorScreen::Show();
    identityChoice->SetActive(creationData->CanReset());
    (creationData->keepsOwnIdentity ? defaultIdentityToggle : customIdentityToggle)->SetIsOnWithoutNotify(true);
    for (const auto& panel : editPanels) panel->Setup(creationData);
    SetProperty("foreign", creationData->CanReset());
    RefreshPreview();
    BeginEditing("TeamEditor.Title.Edit");
}

void TeamIdentityScreen::PrepareNewTeam() {
    PlayerProfile& player = *Game::Current().player;
    // The same founder keeps the team as designed so far when coming back to this step; another
    // profile starts a new one.
    if (founder != &player) {
        founder = player;
        creationData = std::make_shared<TeamCreationData>(UiPalette::TeamColourSchemes.front());
        creationData->emblem = RandomUtil::Range(0, TeamLogoVariant::kDesignCount);
        // Makes the new team's first name count as a suggestion, so the test below lets it be
        // replaced.
        suggestedName = creationData->name;
    }
    // A name the player typed differs from the suggestion and is kept. An untouched one follows
    // the player's name, should that have been changed on an earlier step.
    if (creationData->name != suggestedName || creationData->IsNamedAfter(player)) return;
    creationData->NameAfter(player);
    suggestedName = creationData->name;
}

void TeamIdentityScreen::UpdateInputState() {
    EditorScreen::UpdateInputState();
    // A team that keeps its own identity needs no typed name, so blank fields do not hold it back.
    // The null test covers a call made before Show has prepared the data.
    if (creationData && creationData->keepsOwnIdentity) inputsComplete = true;
}

void TeamIdentityScreen::Commit() {
    // The panels were handed this same object, so nothing has to be gathered from them first.
    creationData->Commit();
}

std::string_view TeamIdentityScreen::GetNextSetupScreen() const {
    return Screens::kNewGame;
}

// The inputs are checked before the HUD message, which depends on the result.
void TeamIdentityScreen::OnDataChanged() {
    MarkChanged();
    UpdateInputState();
    UpdateHudMessage();
    for (const auto& panel : editPanels) panel->Refresh();
    RefreshPreview();
}

void TeamIdentityScreen::RefreshPreview() {
    const TeamCreationData& data = *creationData;
    const CustomTeamIdentity identity = data.GetIdentity();
    carImage->LoadTexture(data.textureId);
    carImage->ApplyColours(data.colours);
    tint->SetColour(data.colours[TeamColourSlot::Interface]);

    // Exactly one of the two badges is on show.
    customBadge->SetActive(!data.keepsOwnIdentity);
    ownBadge->SetActive(data.keepsOwnIdentity);
    if (data.keepsOwnIdentity) {
        // Reads the team itself, so keepsOwnIdentity may be on only where the data has a team.
        ownBadge->ShowReadyMade(data.team->id);
        teamNameText->SetLiteralText(data.GetOwnName());
    } else {
        customBadge->Show(identity.badgeIndex, identity.name, identity.shortName, &data.colours);
        teamNameText->SetLiteralText(identity.name);
    }
}

}  // namespace undercut
