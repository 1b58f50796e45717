#pragma once

#include <array>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class DriverStandingCard;
class NextRaceCard;
class RatingGauge;
class Team;
class TeamBanner;
class UiItemList;

/// The hub's home: how the team stands, what comes next and, in the winter, which drivers have moved.
class TeamOverviewScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void SetupCanvases() override;
    void Show() override;

    void RefreshMarketMoves();

private:
    void RefreshRankings(const Team& team);
    /// Draws the eye to next year's car.
    void PlayIntro();

    Ref<TeamBanner> banner;
    std::array<Ref<DriverStandingCard>, 2> driverCards;
    Ref<NextRaceCard> nextRaceCard;
    Ref<RatingGauge> carRankGauge, driverRankGauge, trackerRankGauge;
    Ref<Button> teamButton, editTeamButton, editPrincipalButton;
    Ref<Button> carRankButton, driverRankButton, staffRankButton;
    Ref<Animator> overviewAnimator;
    Ref<UiItemList> marketMovesList;
    Ref<GameObject> inSeasonObject, offSeasonObject;
};

}  // namespace undercut
