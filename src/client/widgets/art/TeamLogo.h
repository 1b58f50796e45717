#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class Team;
class TeamLogoVariant;

/// A team's badge: a ready-made one, or the one that the player made up.
class TeamLogo : public Behaviour {
public:
    enum class DisplayMode { Badge = 0, Emblem = 1, WhiteEmblem = 2 };

    void Wire(Fields& fields) override;

    /// Null stands for having no team.
    void SetTeam(const Team* team);
    /// Without a game, the ready-made badge of that id.
    void SetTeamIndex(int teamId);
    /// The badge that the team was founded with, whatever it wears now.
    void ShowReadyMade(int teamId);

private:
    void ShowCustom(const Team& team);
    /// Gives the badge back to the pool that lent it.
    void ReleaseLogo();
    void ShowSprite(const std::string& name);

    DisplayMode displayMode = DisplayMode::Badge;
    bool plain = false;  // The badge in white and near-black.
    Ref<Image> image;
    Ref<GameObject> noTeamObject;
    Ref<GameObject> logoHolder;
    // Borrowed from the screens' pool while a made-up team is shown; it goes when the logo does.
    Ref<TeamLogoVariant> logo;
};

/// Keeps the player's logo on show.
class PlayerTeamLogo : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void Refresh();

    Ref<TeamLogo> teamLogo;
};

/// Up to three graphics in a team's colours.
class TeamColourImage : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Null changes nothing.
    void SetTeam(const Team* team);

private:
    Ref<Graphic> firstGraphic, secondGraphic, thirdGraphic;  // Each optional.
};

}  // namespace undercut
