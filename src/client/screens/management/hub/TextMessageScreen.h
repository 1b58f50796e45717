#pragma once

#include <array>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class Championship;
class PortraitHolder;
class RankingRowButton;
class RatingGauge;
class Driver;
class Team;
class TeamLogo;
class UiItemList;

/// A place in a ranking, with a picture and a bar for its strength as a share of the leader's.
class TeamRankingRow : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetTeam(Team& team, int position, float strength);
    void SetDriver(Driver& driver, int position, float strength);

private:
    void ShowStrength(float strength);

    Ref<RankingRowButton> link;
    Ref<TeamLogo> teamLogo;
    Ref<PortraitHolder> portrait;
    Ref<Image> strengthBar;
};

/// The player's series in order of its cars, its staff or its drivers, and the place of the player's team in it.
class TeamRankingPanel : public Behaviour {
public:
    enum class Mode { Cars = 0, Staff = 1, Drivers = 2 };
    static constexpr int kModeCount = 3;

    void Wire(Fields& fields) override;

    void Show(Mode mode);

private:
    // Each gives the place of the player's team.
    int ShowCars(const Championship& championship);
    int ShowStaff(const Championship& championship);
    int ShowDrivers(const Championship& championship);

    Ref<Label> titleText, rankText, adviceText;
    Ref<RatingGauge> gauge;
    Ref<UiItemList> rows;
    std::array<Ref<Toggle>, kModeCount> modeToggles;
};

/// The rankings. It opens on the drivers' when it is given a driver, on the staff's for a staff member, else on the
/// cars'.
class TextMessageScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

private:
    Ref<TeamRankingPanel> panel;
};

}  // namespace undercut
