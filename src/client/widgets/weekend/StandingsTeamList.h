#pragma once

#include <optional>

#include "engine/UiFwd.h"

namespace undercut {

class Championship;
class ChampionshipStandings;
class ChampionshipStandingsEntry;
class PortraitHolder;
class Team;
class TeamLogo;
class UiItemList;

/// Whom a row of a table is about: a team with its badge, or a driver with their face and team.
class StandingsSubject : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// `team` may be null or the placeholder.
    void Show(const ChampionshipStandingsEntry& entry, const Team* team);

private:
    Ref<Graphic> teamColour;
    Ref<TeamLogo> logo;
    Ref<PortraitHolder> portrait;
    Ref<Label> nameText;
    Ref<Label> teamText;
};

/// A driver's or a team's line of the standings.
class StandingsListRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetEntry(const ChampionshipStandingsEntry& entry, const Team* team, bool clickable);

private:
    Ref<Button> button;
    Ref<StandingsSubject> subject;
    Ref<Label> positionText;
    Ref<Label> winsText;
    Ref<Label> podiumsText;
    Ref<Label> pointsText;
    Ref<Label> prizeText;
};

/// A championship's table of teams or of drivers, for this season or a past one.
class StandingsTeamList : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Starts on the teams of the current season. The rows of a clickable list open their driver or team.
    void Setup(Championship& newChampionship, bool isClickable);
    void SetChampionship(Championship& newChampionship);
    /// A year without a record shows the current season.
    void SetSeasonRecord(Championship& newChampionship, int year);

    void SelectTeams();
    void SelectDrivers();
    bool ShowsDrivers() const;
    bool get_HasViewedPlayerDrivers() const { return hasViewedPlayerDrivers; }

private:
    void Refresh();
    /// Null for the current season.
    const ChampionshipStandings* FindPastStandings() const;
    const Team* FindTeamOf(const ChampionshipStandingsEntry& entry) const;

    Ref<Toggle> teamsToggle;
    Ref<Toggle> driversToggle;
    Ref<UiItemList> rows;
    Ref<ScrollView> scrollView;
    Ref<Championship> championship;
    std::optional<int> pastYear;
    bool clickable = true;
    bool hasViewedPlayerDrivers = false;
};

}  // namespace undercut
