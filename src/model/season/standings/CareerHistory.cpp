/*
 * Keeps a person's career as one list of season records, oldest first, and answers questions about
 * it by searching or summing that list. Results arrive in two ways: RecordCurrentSeason takes from
 * the championship standings what no record holds yet, while GetOrCreateCurrentYearRecord hands
 * out an open record for the caller to fill. Lookups for the latest match run from the end, so the
 * order of the list must be kept, and pointers into it are good only until a record is added.
 */
#include "model/season/standings/CareerHistory.h"

#include <algorithm>
#include <tuple>

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

template <class Records, class Predicate>
auto* FindLatest(Records& records, Predicate matches) {
    const auto found = std::find_if(records.rbegin(), records.rend(), matches);
    return found == records.rend() ? nullptr : &*found;
}

auto IsRecordWith(const Team& team) {
    return [&team](const CareerSeasonRecord& record) { return record.team == &team; };
}

template <class Predicate>
int SumCounter(const std::vector<CareerSeasonRecord>& records, int CareerSeasonRecord::*counter, Predicate counts) {
    int sum = 0;
    for (const CareerSeasonRecord& record : records) {
        if (counts(record)) sum += record.*counter;
    }
    return sum;
}

int SumCounter(const std::vector<CareerSeasonRecord>& records, int CareerSeasonRecord::*counter) {
    return SumCounter(records, counter, [](const CareerSeasonRecord&) { return true; });
}

/// What the standings row holds beyond the records of this year in its series: a driver who changes teams within a
/// series keeps one row for the whole season, and his spell with the team he left has been recorded already.
CareerSeasonRecord MakeSeasonRecord(const std::vector<CareerSeasonRecord>& records, Person& person,
                                    const ChampionshipStandingsEntry& row, bool countTitle) {
    // If the row shows 12 races and 3 wins, and a record with the previous team holds 5 and 1, the
    // result is 7 races and 2 wins. The title is not reduced this way; it comes from first place
    // in the row, and only when the caller asks for it.
    CareerSeasonRecord season{.team = person.GetTeam(),
                              .championship = row.championship,
                              .year = Game::Current().clock->GetYear(),
                              .wins = row.wins,
                              .podiums = row.podiums,
                              .races = row.races,
                              .retirements = row.retirements,
                              .points = row.GetPoints(),
                              .titles = countTitle && row.GetPosition() == 1 ? 1 : 0,
                              .closed = true};
    for (const CareerSeasonRecord& spell : records) {
        if (spell.year != season.year || spell.championship.Get() != season.championship.Get()) continue;
        season.wins -= spell.wins;
        season.podiums -= spell.podiums;
        season.races -= spell.races;
        season.retirements -= spell.retirements;
        season.points -= spell.points;
    }
    return season;
}

}  // namespace

void CareerSeasonRecord::Serialise(Archive& archive) {
    archive("team", team)("championship", championship)("year", year)("wins", wins)("podiums", podiums);
    archive("races", races)("retirements", retirements)("points", points)("titles", titles)("closed", closed);
}

void CareerHistory::SetOwner(Person& person) {
    owner = person;
}

void CareerHistory::RecordCurrentSeason(bool countTitle) {
    // The owner must be a driver here: a failed cast to a reference throws.
    const ChampionshipStandingsEntry& row = Required(dynamic_cast<Driver&>(*owner).GetStandingEntry());
    const CareerSeasonRecord season = MakeSeasonRecord(records, *owner, row, countTitle);
    // A driver with no new races is recorded only when he takes the title, so that the title is
    // not lost.
    if (season.races < 1 && season.titles == 0) return;
    // A driver back in the seat that he left earlier in the season, with no other team between, goes on with that
    // spell: the season holds one record for each team.
    CareerSeasonRecord* last = GetLastRecord();
    if (!last || last->year != season.year || last->team != season.team.Get() ||
        last->championship != season.championship.Get())
        return records.push_back(season);
    // Adding is right because the season has had the last record taken off already: a row of 12
    // races and a record of 5 make a season of 7, and the sum is 12 again.
    last->wins += season.wins;
    last->podiums += season.podiums;
    last->races += season.races;
    last->retirements += season.retirements;
    last->points += season.points;
    last->titles += season.titles;
}

// When the year is split between teams, the title goes to the latest record. Without a record for
// the series this year, nothing happens.
void CareerHistory::CountTitle(const Championship& championship) {
    const int year = Game::Current().clock->GetYear();
    CareerSeasonRecord* latest = nullptr;
    for (CareerSeasonRecord& record : records) {
        if (record.year != year || record.championship != &championship) continue;
        // A title already counted for this year and series ends the call, so a second call changes
        // nothing.
        if (record.titles > 0) return;
        latest = &record;
    }
    if (latest) latest->titles = 1;
}

// Empty for anyone but a driver with a team and a standings row, and also when the races of the
// row are already in the records.
std::optional<CareerSeasonRecord> CareerHistory::GetUnrecordedSeason() const {
    const auto* driver = dynamic_cast<const Driver*>(owner.Get());
    if (!driver || driver->IsUnattached()) return std::nullopt;
    const ChampionshipStandingsEntry* row = driver->GetStandingEntry();
    if (!row) return std::nullopt;
    const CareerSeasonRecord season = MakeSeasonRecord(records, *owner, *row, false);
    if (season.races < 1) return std::nullopt;
    return season;
}

CareerSeasonRecord& CareerHistory::GetOrCreateCurrentYearRecord(bool forceNew) {
    const int year = Game::Current().clock->GetYear();
    Team& team = Required(owner->GetTeam());
    if (CareerSeasonRecord* last = GetLastRecord()) {
        if (!forceNew && !last->closed && last->team == &team && last->year == year) return *last;
        // Must happen before the new record is added: an open record of the same year with more
        // races would sort behind the new one, and the last element would be the wrong record.
        last->closed = true;
    }
    // An open record of this year sorts last.
    AddRecord({.team = team, .championship = team.championship, .year = year});
    return records.back();
}

void CareerHistory::AddRecord(const CareerSeasonRecord& record) {
    records.push_back(record);
    // Within a year the closed records come first, by number of races, and the open one last:
    // closed with 5, closed with 12, open with 0.
    std::ranges::stable_sort(records, {},
                             [](const auto& each) { return std::tuple(each.year, !each.closed, each.races); });
}

// Gives null if there is no record with the team; otherwise the newest one, which need not be the
// last of the list.
CareerSeasonRecord* CareerHistory::CloseRecordForTeam(const Team& team) {
    CareerSeasonRecord* record = FindLatest(records, IsRecordWith(team));
    if (record) record->closed = true;
    return record;
}

int CareerHistory::GetRecordCount() const {
    return Count(records);
}
CareerSeasonRecord* CareerHistory::GetLastRecord() {
    return records.empty() ? nullptr : &records.back();
}

const CareerSeasonRecord* CareerHistory::GetRecordForYear(int year) const {
    return FindLatest(records, [year](const auto& record) { return record.year == year; });
}

const CareerSeasonRecord* CareerHistory::GetRecordForSeason(int year, const Championship& championship) const {
    const CareerSeasonRecord* inSeries = FindLatest(records, [&](const CareerSeasonRecord& record) {
        return record.year == year && record.championship == &championship;
    });
    // A year spent in another series still gives its latest record; null means a year without any.
    return inSeries ? inSeries : GetRecordForYear(year);
}

const CareerSeasonRecord* CareerHistory::GetLastClosedRecord() const {
    return FindLatest(records, [](const auto& record) { return record.closed; });
}

// Newest first, with both years included.
std::vector<CareerSeasonRecord> CareerHistory::GetRecordsBetweenYears(int from, int to) const {
    std::vector<CareerSeasonRecord> found;
    std::copy_if(records.rbegin(), records.rend(), std::back_inserter(found),
                 [=](const auto& record) { return record.year >= from && record.year <= to; });
    return found;
}

bool CareerHistory::HasRecordForTeam(const Team& team, int ignoredLatest) const {
    // The clamp keeps the end of the search inside the list: ignoring 2 of 5 records leaves the
    // first 3, and ignoring 9 leaves none.
    const int ignored = std::clamp(ignoredLatest, 0, GetRecordCount());
    return std::any_of(records.begin(), records.end() - ignored, IsRecordWith(team));
}

int CareerHistory::GetFirstYear() const {
    return records.empty() ? 0 : records.front().year;
}
int CareerHistory::GetLastYear() const {
    return records.empty() ? 0 : records.back().year;
}

Team* CareerHistory::GetCurrentTeam() const {
    return records.empty() || owner->IsUnattached() ? nullptr : records.back().team.Get();
}

Team* CareerHistory::GetPreviousTeam() const {
    // For a driver with a team the last record is the current one, so with 4 records this takes
    // index 2; for one without a team it takes index 3.
    const int index = GetRecordCount() - (owner->IsUnattached() ? 1 : 2);
    return index < 0 ? nullptr : At(records, index).team.Get();
}

int CareerHistory::GetTotalWins() const {
    return SumCounter(records, &CareerSeasonRecord::wins);
}
int CareerHistory::GetTotalPodiums() const {
    return SumCounter(records, &CareerSeasonRecord::podiums);
}
int CareerHistory::GetTotalRaces() const {
    return SumCounter(records, &CareerSeasonRecord::races);
}
int CareerHistory::GetTotalPoints() const {
    return SumCounter(records, &CareerSeasonRecord::points);
}
int CareerHistory::GetTotalTitles() const {
    return SumCounter(records, &CareerSeasonRecord::titles);
}

int CareerHistory::GetWinsForTeam(const Team& team) const {
    return SumCounter(records, &CareerSeasonRecord::wins, IsRecordWith(team));
}

int CareerHistory::GetRacesForTeam(const Team& team) const {
    return SumCounter(records, &CareerSeasonRecord::races, IsRecordWith(team));
}

// Reads the tier through the championship of each record, so none may lack one.
int CareerHistory::GetTitlesInTier(int tier) const {
    return SumCounter(records, &CareerSeasonRecord::titles,
                      [tier](const auto& record) { return record.championship->tier == tier; });
}

void CareerHistory::Serialise(Archive& archive) {
    archive("owner", owner)("records", records);
}

}  // namespace undercut
