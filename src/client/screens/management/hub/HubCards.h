#pragma once

#include <string>

#include "engine/UiFwd.h"

namespace undercut {

class Championship;
class CircuitImage;
class CountryFlagImage;
class Driver;
class PortraitHolder;
class RatingGauge;
class TeamLogo;
struct MarketMove;

/// The series' name, and which race of how many is the current one.
std::string GetRaceCountText(const Championship& championship);
/// Fills the gauge from empty; it stays empty for a team that is not ranked, whose place is 0.
void ShowTeamRank(RatingGauge& gauge, int place, int teamCount);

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
