#pragma once

#include "client/ui/navigation/DetailScreenBase.h"

namespace undercut {

class ChampionshipIconImage;
class OptionSelector;
class StandingsTeamList;

/// The standings of any championship, this year or in an earlier year of the career. Its data, if any, is a team whose
/// championship it opens on. At a season's end it is the review, and shows both tables before it lets the player on.
class SeasonHistoryScreen : public DetailScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    /// Opens the championship's leaderboard.
    void OnActionPressed() override;
    void BindYears();
    void Refresh();
    static bool IsSeasonReview();

    Ref<ChampionshipIconImage> championshipIcon;
    Ref<Label> tierTitleText;
    Ref<Label> progressText;
    Ref<OptionSelector> championshipSelector;
    Ref<OptionSelector> yearSelector;
    Ref<Button> rulesButton;
    Ref<StandingsTeamList> standingsList;
};

}  // namespace undercut
