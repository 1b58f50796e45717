/*
 * Draws a championship's table of teams or drivers, for the current season or a past one. Setup,
 * SetChampionship and SetSeasonRecord store what to show and end in Refresh, which picks the
 * entries, finds the team of each and hands both to a row. The row fills its own figures and
 * leaves the name and pictures to its StandingsSubject. The drivers toggle chooses the table and
 * pastYear the season. Setup attaches the toggles' handlers, so until it has run a toggle does not
 * refresh the rows.
 */
#include "client/widgets/weekend/StandingsTeamList.h"

#include "base/Lists.h"
#include "base/MathUtility.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/TeamLogo.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/CareerHistory.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"

namespace undercut {

REGISTER_BEHAVIOUR(StandingsSubject);
REGISTER_BEHAVIOUR(StandingsListRow);
REGISTER_BEHAVIOUR(StandingsTeamList);

void StandingsSubject::Wire(Fields& fields) {
    WIRE(fields, teamColour, logo, portrait, nameText, teamText);
}

void StandingsSubject::Show(const ChampionshipStandingsEntry& entry, const Team* team) {
    // A null team and the placeholder are treated alike: the colour turns white and a driver's
    // team text says that there is none.
    const bool hasTeam = team && !team->IsNoTeam();
    teamColour->SetColour(hasTeam ? team->colours[TeamColourSlot::Interface] : Color::White);
    logo->SetActive(entry.IsTeam());
    portrait->SetActive(entry.IsDriver());
    teamText->SetActive(entry.IsDriver());
    if (entry.IsTeam()) {
        logo->SetTeam(team);
        nameText->SetLiteralText(entry.team->name);
    } else {
        portrait->SetPerson(*entry.driver);
        nameText->SetLiteralText(entry.driver->name);
        teamText->SetLiteralText(hasTeam ? team->name : Localisation::GetText("Standings.NoTeam"));
    }
}

void StandingsListRow::Wire(Fields& fields) {
    WIRE(fields, button, subject, positionText, winsText, podiumsText, pointsText, prizeText);
}

void StandingsListRow::SetEntry(const ChampionshipStandingsEntry& entry, const Team* team, bool clickable) {
    subject->Show(entry, team);
    SetProperty("highlighted", team && team->IsPlayerTeam());
    GameUtility::SetNumberText(winsText, entry.wins);
    GameUtility::SetNumberText(podiumsText, entry.podiums);
    GameUtility::SetNumberText(pointsText, entry.GetLatestPoints());
    // The dash goes in first and is replaced only where a value exists. Position 0 means unplaced,
    // so such an entry keeps both dashes, and a driver keeps the one for the prize.
    positionText->SetText(UiPalette::MinusText);
    prizeText->SetText(UiPalette::MinusText);
    if (entry.position != 0) GameUtility::SetNumberText(positionText, entry.position);
    if (entry.position != 0 && entry.IsTeam()) {
        const int prize = static_cast<int>(entry.championship->GetPositionPrize(entry.position));
        prizeText->SetText(GameUtility::FormatCurrency(MathUtility::RoundTo100000(prize)));
    }

    const std::string_view screen = entry.IsDriver() ? Screens::kDriverDetail : Screens::kTeamDetail;
    // The two branches have different types, so the driver is cast to the common Trackable base.
    // The handler captures this reference, not the entry.
    const Ref<Trackable> target = entry.IsDriver() ? static_cast<Trackable*>(entry.driver.get()) : entry.team.Get();
    // A retired driver's row cannot be clicked even in a clickable list.
    button->SetInteractable(clickable && !(entry.IsDriver() && entry.driver->IsRetired()));
    button->OnClick(*this, [screen, target] { UiManager::get_Instance().ShowScreenWithData(screen, target); });
}

void StandingsTeamList::Wire(Fields& fields) {
    WIRE(fields, teamsToggle, driversToggle, rows, scrollView);
}

void StandingsTeamList::Setup(Championship& newChampionship, bool isClickable) {
    clickable = isClickable;
    hasViewedPlayerDrivers = false;
    // Set without notifying, since handlers from an earlier Setup would otherwise refresh the
    // table with the old championship.
    driversToggle->SetIsOnWithoutNotify(false);
    teamsToggle->SetIsOnWithoutNotify(true);
    for (const auto& toggle : {teamsToggle, driversToggle}) {
        toggle->OnChanged(*this, [this](bool on) {
            // A toggle that goes off is ignored, so a switch from one to the other fills the rows
            // once, not twice.
            if (on) Refresh();
        });
    }
    SetChampionship(newChampionship);
}

void StandingsTeamList::SetChampionship(Championship& newChampionship) {
    championship = newChampionship;
    // Drops any past year, so that the new championship opens on its current season.
    pastYear.reset();
    Refresh();
}

void StandingsTeamList::SetSeasonRecord(Championship& newChampionship, int year) {
    championship = newChampionship;
    pastYear = year;
    Refresh();
}

void StandingsTeamList::SelectTeams() {
    // Unlike the calls in Setup this one notifies, and the handler attached there does the
    // refresh.
    teamsToggle->SetIsOn(true);
}

void StandingsTeamList::SelectDrivers() {
    driversToggle->SetIsOn(true);
}

bool StandingsTeamList::ShowsDrivers() const {
    return driversToggle->IsOn();
}

void StandingsTeamList::Refresh() {
    if (!championship) return rows->HideAll();
    const bool showsDrivers = driversToggle->IsOn();
    // Stays set until the next Setup, even if the table goes back to the teams or to another
    // championship.
    if (showsDrivers && championship->IsPlayerChampionship()) hasViewedPlayerDrivers = true;
    SetProperty("showsPrizes", !showsDrivers && (clickable || GameStateManager::CurrentId() == GameStateId::SeasonEnd));

    const ChampionshipStandings* past = FindPastStandings();
    // Past standings replace the current ones if a record was found. The driver entries of a past
    // season are taken as they stand, whereas the current season's come from the sorted list.
    const ChampionshipStandings::Entries& entries = !showsDrivers
                                                        ? (past ? *past : championship->standings).GetTeamEntries()
                                                    : past ? past->GetDriverEntries()
                                                           : championship->standings.GetSortedDriverEntries();
    const GameObject* playerRow = nullptr;
    rows->Fill<StandingsListRow>(Count(entries), [&](StandingsListRow& row, int i) {
        const Team* team = FindTeamOf(*At(entries, i));
        row.SetEntry(*At(entries, i), team, clickable);
        // Keeps the first match only: where two of the player's drivers are listed, the view
        // scrolls to the higher row.
        if (!playerRow && team && team->IsPlayerTeam()) playerRow = &row.GetGameObject();
    });
    // Aligned with the view's end, so that the list moves no further than it must: a player's row that is in sight
    // from the top leaves the table on its leader.
    playerRow ? GameUtility::ScrollToChild(*playerRow, scrollView, GameUtility::ScrollAxisMode::Vertical,
                                           ScrollView::Alignment::End)
              : scrollView->ScrollToTop();
}

const ChampionshipStandings* StandingsTeamList::FindPastStandings() const {
    // Null both when no past year is set and when the history has no record of it; callers fall
    // back to the current season in either case.
    const ChampionshipSeasonRecord* record = pastYear ? championship->history.FindSeason(*pastYear) : nullptr;
    return record ? &record->standings : nullptr;
}

const Team* StandingsTeamList::FindTeamOf(const ChampionshipStandingsEntry& entry) const {
    if (entry.IsTeam()) return entry.team;
    // A current table uses the driver's present team. A past one asks the career history instead,
    // so a driver who has since moved appears with the team of that year, or with none if there is
    // no record. Standings that are not null imply that pastYear is set, so reading it below is
    // valid.
    if (!FindPastStandings()) return entry.driver->GetTeam();
    const CareerSeasonRecord* record = entry.driver->careerHistory->GetRecordForSeason(*pastYear, *championship);
    return record ? record->team.Get() : nullptr;
}

}  // namespace undercut
