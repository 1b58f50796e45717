#pragma once

#include <array>
#include <vector>

#include "client/ui/navigation/DetailScreenBase.h"

namespace undercut {

class ChampionshipTierLabel;
class DriverStandingCard;
class OptionSelector;
class Team;
class TeamBanner;

/// Pages through every team of the game, starting at the one that it is given, or else at the player's.
class TeamDetailScreen : public DetailScreenBase {
public:
    void Wire(Fields& fields) override;
    void SetupCanvases() override;
    void Show() override;
    void Hide() override;

protected:
    void OnActionPressed() override;

private:
    void OnTeamSelected();
    void Refresh(Team& team);

    Ref<OptionSelector> teamSelector;
    Ref<TeamBanner> banner;
    std::array<Ref<DriverStandingCard>, 2> driverCards;
    std::vector<Ref<ChampionshipTierLabel>> titleCounts;  // By tier.
    Ref<Button> secondButton;
};

}  // namespace undercut
