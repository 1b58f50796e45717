#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class Championship;
class ChampionshipIconImage;
class CircuitImage;
class CountryFlagImage;
class Driver;
class PortraitHolder;
class RatingGauge;
class Team;
class TeamLogo;
class TintedTextureImage;
struct MarketMove;

/// Fills the gauge from empty; it stays empty for a team that is not ranked, whose place is 0.
void ShowTeamRank(RatingGauge& gauge, int place, int teamCount);

/// A team's name, standing and car.
class TeamBanner : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Show(const Team& team);

private:
    Ref<ChampionshipIconImage> championshipIcon;
    Ref<TeamLogo> teamLogo;
    Ref<TintedTextureImage> livery;
    Ref<Graphic> teamTint;
    Ref<Label> raceCountText, teamNameText, managerNameText, positionText;
    Ref<GameObject> managerPanel;
};

/// A driver's place in the championship; pressing it opens the driver.
class DriverStandingCard : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Show(Driver& driver);

private:
    Ref<PortraitHolder> portrait;
    Ref<Label> seatText, nameText, positionText, pointsText;
    Ref<Button> button;
};

/// Where and when a series races next.
class NextRaceCard : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Show(const Championship& championship);

private:
    Ref<Label> circuitText, dateText, countdownText;
    Ref<CountryFlagImage> flag;
    Ref<CircuitImage> circuitImage;
    Ref<GameObject> raceObject, seasonOverObject;
};

/// One of the winter's changes of seat; pressing it opens the driver who has arrived.
class PersonLinkButton : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Setup(const MarketMove& move);

private:
    Ref<PortraitHolder> portrait;
    Ref<TeamLogo> teamLogo;
    Ref<Label> nameText, teamText, stateText;
    Ref<Button> button;
};

}  // namespace undercut
