#pragma once

#include "client/ui/navigation/DetailScreenBase.h"

namespace undercut {

class Championship;
class ChampionshipIconImage;
class OptionSelector;
class StandingsTeamList;

/// The standings of any championship, this year or in an earlier year of the career. Its data, if any, is a team whose
/// championship it opens on; Back returns to the table it last showed. At a season's end it is the review, and shows
/// both tables before it lets the player on.
class SeasonHistoryScreen : public DetailScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void Hide() override;
    bool ReturnFalseHook() override;

private:
    /// Opens the championship's leaderboard.
    void OnActionPressed() override;
    /// Offers the years of the career, with `shown` chosen when it is among them and this year otherwise.
    void BindYears(int shown);
    void Refresh();
    static bool IsSeasonReview();

    Ref<ChampionshipIconImage> championshipIcon;
    Ref<Label> tierTitleText;
    Ref<Label> progressText;
    Ref<OptionSelector> championshipSelector;
    Ref<OptionSelector> yearSelector;
    Ref<Button> rulesButton;
    Ref<StandingsTeamList> standingsList;
    // The table last shown, to which Back returns from a driver or team opened from it.
    Ref<Championship> shownChampionship;
    int shownYear = 0;
    bool shownDrivers = false;
};

}  // namespace undercut
