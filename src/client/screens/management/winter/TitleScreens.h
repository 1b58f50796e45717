#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class ChampionshipIconImage;
class Person;
class PortraitHolder;
class Team;
class TintedTextureImage;
class TrophyModelView;

/// Celebrates a title: the winner, the car and the trophy.
class TitleScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;

protected:
    void Present(Person& face, Team& team, std::string_view headline, std::string_view byline);

private:
    Ref<PortraitHolder> portrait;
    Ref<Label> winnerText;
    Ref<Label> teamNameText;
    Ref<Label> yearText;
    Ref<Graphic> teamTint;
    Ref<TintedTextureImage> teamTexture;
    Ref<ChampionshipIconImage> championshipIcon;
    Ref<TrophyModelView> trophyView;
};

/// The drivers' champion.
class ChampionDriverScreen : public TitleScreen {
public:
    void Show() override;
    /// Leads on to the teams' title, if the player has that too.
    bool ReturnFalseHook() override;
};

/// The player and the team, as the teams' champions.
class TeamIntroScreen : public TitleScreen {
public:
    void Show() override;
};

}  // namespace undercut
