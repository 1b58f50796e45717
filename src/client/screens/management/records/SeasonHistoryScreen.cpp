/*
 * Shows one championship's table for one year, chosen with two selectors. Show binds the
 * championship first, then the years, and then calls Refresh, which reads both selectors and so
 * needs both bound. Refresh also remembers what it showed, and Hide remembers whether that was the
 * drivers' table, so that a return through the history can open the same view. At a season's end
 * the screen becomes a review, with fewer buttons and a continue that first leads to the player's
 * own drivers' table.
 */
#include "client/screens/management/records/SeasonHistoryScreen.h"

#include <algorithm>

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/services/GameServices.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/controls/ChampionshipSelector.h"
#include "client/widgets/weekend/StandingsTeamList.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(SeasonHistoryScreen);

void SeasonHistoryScreen::Wire(Fields& fields) {
    DetailScreenBase::Wire(fields);
    WIRE(fields, championshipIcon, tierTitleText, progressText, championshipSelector, yearSelector, rulesButton,
         standingsList);
    rulesButton->OnClick(*this, [this] {
        UiManager::get_Instance().ShowScreenWithData(Screens::kChampionshipRules,
                                                     &ChampionshipSelector::GetSelected(*championshipSelector));
    });
}

void SeasonHistoryScreen::Show() {
    const Team* team = get_Data<Team>();
    DetailScreenBase::Show();
    // The review hides the ways off to the leaderboard and the rules.
    SetActionButtonVisible(!IsSeasonReview());
    rulesButton->SetActive(!IsSeasonReview());
    if (IsSeasonReview()) {
        SetHudExtrasVisible(false);
        SetBottomBarMode(BottomBarMode::Ceremony);
    }
    const int thisYear = Game::Current().clock->GetYear();
    // The remembered table counts only when the screen is reached through the history. Opened
    // afresh, or as the review, it starts from its data or the player's championship, in the
    // current year.
    const bool isReturning =
        !IsSeasonReview() && shownChampionship && UiManager::get_Instance().get_HistoryMode() != HistoryMode::Normal;
    Championship& championship = isReturning                  ? *shownChampionship
                                 : team && team->championship ? *team->championship
                                                              : Game::PlayerChampionship();
    ChampionshipSelector::Bind(*championshipSelector, championship, [this] { Refresh(); });
    BindYears(isReturning ? shownYear : thisYear);
    standingsList->Setup(championship, !IsSeasonReview());
    Refresh();
    if (isReturning && shownDrivers) standingsList->SelectDrivers();
}

void SeasonHistoryScreen::Hide() {
    // Read on the way out because Refresh records the championship and year but not which of the
    // two tables was open.
    shownDrivers = standingsList->ShowsDrivers();
    DetailScreenBase::Hide();
}

// True keeps the player on the review. The first continue goes to the player's championship, this
// year, drivers' table; once the list reports that table as viewed, continue passes through.
// Outside the review it never holds the player back.
bool SeasonHistoryScreen::ReturnFalseHook() {
    if (!IsSeasonReview() || standingsList->get_HasViewedPlayerDrivers()) return false;
    // The selector's index is the tier, so the championships must stay in tier order.
    championshipSelector->SetIndex(Game::PlayerChampionship().tier, true);
    BindYears(Game::Current().clock->GetYear());
    Refresh();
    standingsList->SelectDrivers();
    return true;
}

void SeasonHistoryScreen::OnActionPressed() {
    // Indexed by tier: the order matters, and a further tier would need a board of its own here.
    constexpr std::array kBoards{Leaderboard::Tier0Titles, Leaderboard::Tier1Titles, Leaderboard::Tier2Titles};
    App::get_Instance().gameServices->ShowLeaderboard(
        At(kBoards, ChampionshipSelector::GetSelected(*championshipSelector).tier));
}

void SeasonHistoryScreen::BindYears(int shown) {
    const int thisYear = Game::Current().clock->GetYear();
    // The years come from the player's championship whichever one is selected, so changing the
    // championship leaves the list of years alone.
    const ChampionshipHistory& history = Game::PlayerChampionship().history;
    // From the oldest season kept, which for a new career is one of those invented before it.
    int firstYear = thisYear;
    for (int index = 0; index < history.GetSeasonCount(); ++index)
        firstYear = std::min(firstYear, history.GetSeason(index).year);
    std::vector<int> years;
    std::vector<std::string> labels;
    for (int year = firstYear; year <= thisYear; ++year) {
        // Years without a record are left out, except the current one. With 2024 and 2026 kept and
        // 2027 under way, the list is 2024, 2026, 2027. It is never empty, as firstYear starts at
        // this year and can only go down.
        if (year < thisYear && !history.FindSeason(year)) continue;
        years.push_back(year);
        labels.push_back(std::to_string(year));
    }
    // A year not in the list gives a negative index, and the last entry, which is this year, is
    // chosen instead.
    const int shownIndex = IndexOf(years, shown);
    yearSelector->BindItems(
        years, [this] { Refresh(); }, labels, shownIndex < 0 ? Count(years) - 1 : shownIndex);
}

void SeasonHistoryScreen::Refresh() {
    Championship& championship = ChampionshipSelector::GetSelected(*championshipSelector);
    const int year = yearSelector->GetSelectedItem<int>();
    shownChampionship = championship;
    shownYear = year;
    const bool isThisYear = year == Game::Current().clock->GetYear();
    championshipIcon->SetChampionship(championship);
    tierTitleText->SetText(championship.GetTierText());
    TextArgs::number = championship.currentEventIndex;
    TextArgs::number2 = championship.GetEventCount();
    LocalisedText::SetText(isThisYear && !championship.IsLastEventFinished() ? "History.RacesRun" : "History.Final",
                           progressText);
    // A finished season shows as it ended: the winter's retirements and signings go on changing the live table.
    const bool isLive = isThisYear && !championship.history.FindSeason(year);
    // Between the last race and the making of the season's record, the text already says final
    // while the table is still the live one.
    isLive ? standingsList->SetChampionship(championship) : standingsList->SetSeasonRecord(championship, year);
}

// Asked of the game state each time, so there is no flag to keep in step.
bool SeasonHistoryScreen::IsSeasonReview() {
    return GameStateManager::CurrentId() == GameStateId::SeasonEnd;
}

}  // namespace undercut
