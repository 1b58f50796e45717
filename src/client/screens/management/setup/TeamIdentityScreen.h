#pragma once

#include <memory>

#include "client/screens/management/setup/EditorScreen.h"

namespace undercut {

class PlayerProfile;
class TeamCreationData;
class TeamEditPanel;
class TeamLogo;
class TeamLogoVariantSet;
class TintedTextureImage;

/// Edits the name, badge and livery of the team that it is shown with, or else those of a new career's team.
class TeamIdentityScreen : public EditorScreen {
public:
    void Wire(Fields& fields) override;
    void Show() override;

protected:
    void UpdateInputState() override;
    void Commit() override;
    std::string_view GetNextSetupScreen() const override;

private:
    /// A new career keeps its choices while the player goes back and forth.
    void PrepareNewTeam();
    void OnDataChanged();
    void RefreshPreview();

    std::vector<Ref<TeamEditPanel>> editPanels;  // In the order of the tabs.
    Ref<GameObject> identityChoice;              // Only a rival has an identity of its own to go back to.
    Ref<Toggle> defaultIdentityToggle, customIdentityToggle;
    Ref<TintedTextureImage> carImage;
    Ref<TeamLogoVariantSet> customBadge;
    Ref<TeamLogo> ownBadge;
    Ref<Label> teamNameText;
    Ref<Graphic> tint;

    std::shared_ptr<TeamCreationData> creationData;
    Ref<PlayerProfile> founder;  // Of the new team that the draft was begun for.
    std::string suggestedName;   // Follows the player's name until they type over it.
};

}  // namespace undercut
