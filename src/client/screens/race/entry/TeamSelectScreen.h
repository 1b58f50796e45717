#pragma once

#include <array>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class Driver;
class PortraitHolder;
class Team;
class TeamLogo;
class TintedTextureImage;
class UiItemList;

/// A driver's face, name, age, ability and potential.
class DriverSummaryWidget : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetDriver(const Driver& driver);

private:
    Ref<PortraitHolder> portrait;
    Ref<Label> nameText;
    Ref<Label> ageText;
    Ref<Image> ratingFill;
    Ref<Image> potentialFill;
};

/// A team to choose, with its strength.
class TeamSelectToggle : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Also turns the toggle off.
    void SetTeam(const Team& team);

    Ref<Toggle> toggle;

private:
    Ref<TeamLogo> logo;
    Ref<Label> nameText;
    Ref<Image> ratingFill;
};

/// The choice of a team for a single event, strongest first.
class TeamSelectScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    void ShowTeam(Team& team);

    Ref<UiItemList> teamToggles;
    Ref<TintedTextureImage> liveryImage;
    Ref<TeamLogo> teamLogo;
    Ref<Graphic> teamColour;
    Ref<Label> championshipText;
    Ref<Label> teamNameText;
    std::array<Ref<DriverSummaryWidget>, 2> drivers;
    Ref<Team> chosenTeam;
};

}  // namespace undercut
