/*
 * Holds the driver and team rows of one season and turns them into a ranked table. New rows go to
 * the end, and Sort puts them in order and numbers them. Drivers who left without points move to a
 * separate list, from which AddEntry brings them back. Points are read at the championship's
 * current event, so after that index moves on, CarryPointsForward has to run before Sort, or a
 * scorer who has left would count as pointless and be set aside. Rows live on the heap, so
 * pointers to them survive sorting and moving between the lists.
 */
#include "model/season/standings/ChampionshipStandings.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/RandomUtil.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

using Row = ChampionshipStandingsEntry;
using Rows = ChampionshipStandings::Entries;

auto IsRowOf(const Driver& driver) {
    return [&driver](const std::unique_ptr<Row>& row) { return row->driver.get() == &driver; };
}

auto IsRowOf(const Team& team) {
    return [&team](const std::unique_ptr<Row>& row) { return row->team == &team; };
}

template <class Subject>
Row* FindRow(const Rows& rows, const Subject& subject) {
    const auto found = std::ranges::find_if(rows, IsRowOf(subject));
    return found == rows.end() ? nullptr : found->get();
}

template <class Predicate>
Row* PickRow(const Rows& rows, Predicate isEligible) {
    std::vector<Row*> eligible;
    for (const auto& row : rows) {
        if (isEligible(*row)) eligible.push_back(row.get());
    }
    return eligible.empty() ? nullptr : At(eligible, RandomUtil::Range(0, Count(eligible)));
}

// Appends the matching rows to the other list, and both lists keep their order. A moved row leaves
// a null behind; these are erased after the loop because erasing inside it would invalidate the
// iteration.
template <class Predicate>
void MoveRows(Rows& from, Rows& to, Predicate shouldMove) {
    for (auto& row : from) {
        if (shouldMove(row)) to.push_back(std::move(row));
    }
    std::erase(from, nullptr);
}

void SortAndNumber(Rows& rows) {
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    int position = 0;
    for (const auto& row : rows) row->SetPosition(++position);
}

}  // namespace

void ChampionshipStandings::AddEntry(Driver& driver) {
    // An inactive row is taken back first, so the lookup below finds it and no second row is made.
    // It stands last until the next Sort.
    MoveRows(inactiveDriverEntries, driverEntries, IsRowOf(driver));
    if (!FindEntry(driver)) AppendEntry(driverEntries).driver = Share(driver);
}

void ChampionshipStandings::AddEntry(Team& team) {
    if (!FindEntry(team)) AppendEntry(teamEntries).team = team;
}

ChampionshipStandingsEntry& ChampionshipStandings::AppendEntry(Entries& entries) {
    Row& row = *entries.emplace_back(std::make_unique<Row>());
    // The championship comes first because CreateEventArrays reads its calendar. ResetPositions
    // then marks every event with -1, and later sorts overwrite the mark from the current event
    // on.
    row.championship = championship;
    row.CreateEventArrays();
    row.ResetPositions();
    return row;
}

void ChampionshipStandings::RemoveEntry(const Driver& driver) {
    std::erase_if(driverEntries, IsRowOf(driver));
}
void ChampionshipStandings::RemoveEntry(const Team& team) {
    std::erase_if(teamEntries, IsRowOf(team));
}

void ChampionshipStandings::EnsureDriverEntries() {
    for (const Team* team : GetTeamsInOrder()) {
        for (int seat = 0; seat < Team::kDriverCount; ++seat) {
            Driver& driver = team->GetSeatedDriver(seat);
            if (FindEntry(driver)) continue;
            Log::ErrorFormat("{} was missing from the standings.", driver.name);
            AddEntry(driver);
        }
    }
}

ChampionshipStandingsEntry* ChampionshipStandings::FindEntry(const Driver& driver) const {
    Row* active = FindRow(driverEntries, driver);
    return active ? active : FindInactiveDriverEntry(driver);
}

ChampionshipStandingsEntry* ChampionshipStandings::FindEntry(const Team& team) const {
    return FindRow(teamEntries, team);
}

ChampionshipStandingsEntry* ChampionshipStandings::FindInactiveDriverEntry(const Driver& driver) const {
    return FindRow(inactiveDriverEntries, driver);
}

bool ChampionshipStandings::IsInactive(const ChampionshipStandingsEntry& entry) const {
    return entry.IsDriver() && FindInactiveDriverEntry(*entry.driver) == &entry;
}

// Does no sorting itself: the remaining rows keep the order of the last Sort, and their position
// numbers may have gaps until the next one.
const ChampionshipStandings::Entries& ChampionshipStandings::GetSortedDriverEntries() {
    DeactivateIdleDrivers();
    return driverEntries;
}

ChampionshipStandingsEntry& ChampionshipStandings::GetDriverEntry(int index) const {
    return *At(driverEntries, index);
}
ChampionshipStandingsEntry& ChampionshipStandings::GetTeamEntry(int index) const {
    return *At(teamEntries, index);
}
int ChampionshipStandings::GetDriverEntryCount() const {
    return Count(driverEntries);
}
int ChampionshipStandings::GetTeamEntryCount() const {
    return Count(teamEntries);
}
bool ChampionshipStandings::HasPoints() const {
    return std::ranges::any_of(teamEntries, [](const auto& entry) { return entry->GetPoints() > 0; });
}
int ChampionshipStandings::GetInactiveDriverCount() const {
    return Count(inactiveDriverEntries);
}

std::vector<std::shared_ptr<Driver>> ChampionshipStandings::GetDrivers() const {
    std::vector<std::shared_ptr<Driver>> drivers;
    for (const auto& row : driverEntries) drivers.push_back(row->driver);
    return drivers;
}

std::vector<Team*> ChampionshipStandings::GetTeamsInOrder() const {
    std::vector<Team*> teams;
    for (const auto& row : teamEntries) teams.push_back(&*row->team);
    return teams;
}

ChampionshipStandingsEntry* ChampionshipStandings::GetRandomDriverEntry() const {
    return PickRow(driverEntries,
                   [](const Row& row) { return !row.driver->IsUnattached() && !row.driver->IsInPlayerTeam(); });
}

ChampionshipStandingsEntry* ChampionshipStandings::GetRandomTeamEntry() const {
    return PickRow(teamEntries, [](const Row& row) { return !row.team->IsPlayerTeam(); });
}

// Idle rows leave before the numbering, so that the positions have no gaps.
void ChampionshipStandings::Sort() {
    DeactivateIdleDrivers();
    SortAndNumber(driverEntries);
    SortAndNumber(teamEntries);
}

void ChampionshipStandings::DeactivateIdleDrivers() {
    MoveRows(driverEntries, inactiveDriverEntries, [](const auto& row) { return row->IsIdle(); });
}

// Sorts a list of pointers, so the teams' table keeps its own order. The rank is written to the
// championship's current event, so the event passed in has to be that one for rank and points to
// match. Run it once per event, as it adds to the race counts, and before Sort, whose countback
// reads these ranks.
void ChampionshipStandings::RankTeamsAtEvent(int event) {
    std::vector<Row*> order;
    for (const auto& row : teamEntries) order.push_back(row.get());
    std::ranges::stable_sort(order, [event](const Row* a, const Row* b) { return a->CompareAtEvent(*b, event) < 0; });

    int rank = 0;
    for (Row* row : order) {
        ++row->races;
        row->SetEventRank(++rank);
    }
}

void ChampionshipStandings::CarryPointsForward() {
    for (const Entries* rows : {&driverEntries, &teamEntries, &inactiveDriverEntries}) {
        for (const auto& row : *rows) row->CarryPointsForward();
    }
}

// The championship's new calendar and event index must be in place first: the records are sized by
// the one, and Sort writes positions at the other. With points and races back at zero, Sort orders
// the rows by name, and drivers who no longer race here move to the emptied inactive list.
void ChampionshipStandings::Reset() {
    inactiveDriverEntries.clear();
    for (const Entries* rows : {&driverEntries, &teamEntries}) {
        for (const auto& row : *rows) row->CreateEventArrays();
    }
    Sort();
}

void ChampionshipStandings::Clear() {
    driverEntries.clear();
    teamEntries.clear();
    inactiveDriverEntries.clear();
}

// Rows are copied one by one because the lists own them through unique_ptr. The drivers themselves
// are shared with the copy, not duplicated.
ChampionshipStandings ChampionshipStandings::Clone() const {
    ChampionshipStandings copy;
    copy.championship = championship;
    for (const auto& row : driverEntries) copy.driverEntries.push_back(row->Clone());
    for (const auto& row : teamEntries) copy.teamEntries.push_back(row->Clone());
    return copy;
}

void ChampionshipStandings::Serialise(Archive& archive) {
    archive("championship", championship)("drivers", driverEntries)("teams", teamEntries);
    archive("inactiveDrivers", inactiveDriverEntries);
    archive.AfterLoad([this, &archive] {
        // A row reads the events and the current round of its own championship.
        const auto isOurs = [this](const auto& row) { return row->championship.Get() == championship.Get(); };
        const auto isDriverRow = [&](const auto& row) { return row && row->driver && isOurs(row); };
        const auto isTeamRow = [&](const auto& row) { return row && row->team && isOurs(row); };
        // Inactive rows are checked too, since AddEntry can return one to the live list.
        archive.Require(std::ranges::all_of(driverEntries, isDriverRow) &&
                            std::ranges::all_of(inactiveDriverEntries, isDriverRow) &&
                            std::ranges::all_of(teamEntries, isTeamRow),
                        "a row of the standings has no subject or belongs to another championship");
    });
}

}  // namespace undercut
