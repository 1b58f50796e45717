/*
 * Stores a row's results event by event and derives points, counts and the standings order from
 * them. Setters write to the record at the championship's current event, while the readers that
 * take an index get a blank record outside the calendar. Points are stored as running totals, so
 * one event's score is the difference between two neighbours. When the event index moves on,
 * CarryPointsForward must run before AddPoints, because it overwrites the current total.
 */
#include "model/season/standings/ChampionshipStandingsEntry.h"

#include <algorithm>
#include <array>

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "text/TextUtility.h"

namespace undercut {
namespace {

// Rows that differ only in how often they ranked 21st or lower are separated by name.
constexpr int kCountbackPlaces = 20;

// A saved game holds thousands of event records, so each is written as a bare list of numbers.
using EventRecords = std::vector<ChampionshipStandingsEntry::EventRecord>;
using PackedEventRecords = std::vector<std::array<int, 6>>;

// The order of the six numbers is the saved format. IsInRange and UnpackEventRecords read them by
// place, so a new order here must be made there too, and existing saves would then be misread.
PackedEventRecords PackEventRecords(const EventRecords& records) {
    PackedEventRecords packed;
    for (const auto& [qualifying, race, finished, championship, points, rank] : records) {
        packed.push_back({qualifying, race, finished, championship, points, rank});
    }
    return packed;
}

/// Positions and counts; the points of a season are summed, so they are kept far from wrapping.
constexpr int kCountLimit = 10'000;
constexpr int kPointsLimit = 1'000'000;

bool IsInRange(const std::array<int, 6>& record) {
    const auto [qualifying, race, finished, championship, points, rank] = record;
    // The -1 is let through because ResetPositions stores it in championshipPosition.
    const auto isPosition = [](int position) { return position >= -1 && position <= kCountLimit; };
    return isPosition(qualifying) && isPosition(race) && (finished == 0 || finished == 1) && isPosition(championship) &&
           points >= -kPointsLimit && points <= kPointsLimit && isPosition(rank);
}

EventRecords UnpackEventRecords(const PackedEventRecords& packed) {
    EventRecords records;
    for (const auto& [qualifying, race, finished, championship, points, rank] : packed) {
        records.push_back({qualifying, race, finished != 0, championship, points, rank});
    }
    return records;
}

}  // namespace

UNDERCUT_SAVED_TYPE(ChampionshipStandingsEntry);

// Old records are dropped. The number of records is fixed here, so the calendar must be complete
// before the call.
void ChampionshipStandingsEntry::CreateEventArrays() {
    races = podiums = wins = retirements = 0;
    events.assign(championship->events.size(), {});
}

// For a row added at event index 3, records 0 to 2 keep the -1, while SetPosition replaces it in
// later sorts from 3 on.
void ChampionshipStandingsEntry::ResetPositions() {
    for (EventRecord& event : events) event.championshipPosition = -1;
}

std::unique_ptr<ChampionshipStandingsEntry> ChampionshipStandingsEntry::Clone() const {
    return std::make_unique<ChampionshipStandingsEntry>(*this);
}

bool ChampionshipStandingsEntry::IsIdle() const {
    if (!IsDriver() || GetPoints() > 0) return false;
    return driver->IsUnattached() || driver->GetTeam()->championship != championship.Get();
}

void ChampionshipStandingsEntry::SetPosition(int value) {
    position = Current().championshipPosition = value;
}
void ChampionshipStandingsEntry::SetQualifyingPosition(int value) {
    Current().qualifyingPosition = value;
}

void ChampionshipStandingsEntry::SetRaceResult(int racePosition, bool finished) {
    Current().racePosition = racePosition;
    Current().finished = finished;
}

void ChampionshipStandingsEntry::SetEventRank(int rank) {
    Current().rank = rank;
}
void ChampionshipStandingsEntry::AddPoints(int points) {
    Current().cumulativePoints += points;
}

// If the last total was 43, the new event starts at 43, and AddPoints(25) makes it 68. At index 0
// there is no earlier record, so the total starts at 0.
void ChampionshipStandingsEntry::CarryPointsForward() {
    Current().cumulativePoints = GetTotalPointsAt(championship->currentEventIndex - 1);
}

int ChampionshipStandingsEntry::GetPoints() const {
    return GetTotalPointsAt(championship->currentEventIndex);
}

// Searches back from the last event for a total above zero, so the result does not depend on the
// current event index: totals of 25, 43, 0, 0 give 43.
int ChampionshipStandingsEntry::GetLatestPoints() const {
    const auto latest =
        std::find_if(events.rbegin(), events.rend(), [](const auto& event) { return event.cumulativePoints > 0; });
    return latest == events.rend() ? 0 : latest->cumulativePoints;
}

int ChampionshipStandingsEntry::GetPoleCount() const {
    return static_cast<int>(std::ranges::count(events, 1, &EventRecord::qualifyingPosition));
}

int ChampionshipStandingsEntry::CountEventRanks(int rank) const {
    return static_cast<int>(std::ranges::count(events, rank, &EventRecord::rank));
}

int ChampionshipStandingsEntry::GetTotalPointsAt(int event) const {
    return RecordAt(event).cumulativePoints;
}

// A total not yet carried forward is 0, so after a 43 the difference would be -43; the result is
// held at 0.
int ChampionshipStandingsEntry::GetPointsAtEvent(int event) const {
    return std::max(GetTotalPointsAt(event) - GetTotalPointsAt(event - 1), 0);
}

int ChampionshipStandingsEntry::GetQualifyingPositionAt(int event) const {
    return RecordAt(event).qualifyingPosition;
}
int ChampionshipStandingsEntry::GetRacePositionAt(int event) const {
    return RecordAt(event).racePosition;
}
int ChampionshipStandingsEntry::GetEventRankAt(int event) const {
    return RecordAt(event).rank;
}

int ChampionshipStandingsEntry::GetLastEventQualifyingPosition() const {
    return GetQualifyingPositionAt(GetLastCompletedEvent());
}

int ChampionshipStandingsEntry::GetLastEventResult() const {
    return GetRacePositionAt(GetLastCompletedEvent());
}
bool ChampionshipStandingsEntry::GetLastEventFinished() const {
    return RecordAt(GetLastCompletedEvent()).finished;
}
int ChampionshipStandingsEntry::GetLastEventPoints() const {
    return GetPointsAtEvent(GetLastCompletedEvent());
}

// With 50 points against 43 the result is 43 - 50 = -7, so this row stands above. On equal points
// a row that has raced comes first, then the one with more event ranks of 1, then of 2, and so on.
// Two rows that have not raced go straight to the names.
int ChampionshipStandingsEntry::CompareTo(const ChampionshipStandingsEntry& other) const {
    if (GetPoints() != other.GetPoints()) return other.GetPoints() - GetPoints();

    const bool hasRaced = races > 0;
    if (hasRaced != (other.races > 0)) return hasRaced ? -1 : 1;

    for (int place = 1; hasRaced && place <= kCountbackPlaces; ++place) {
        if (const int difference = other.CountEventRanks(place) - CountEventRanks(place)) return difference;
    }
    return GameUtility::CompareText(GetSubjectName(), other.GetSubjectName());
}

int ChampionshipStandingsEntry::CompareAtEvent(const ChampionshipStandingsEntry& other, int event) const {
    if (const int difference = other.GetPointsAtEvent(event) - GetPointsAtEvent(event)) return difference;
    if (const int difference = GetRacePositionAt(event) - other.GetRacePositionAt(event)) return difference;
    return GameUtility::CompareText(GetSubjectName(), other.GetSubjectName());
}

// Returned by value, so that a blank can answer an index such as -1. Changes to the result do not
// reach the row.
ChampionshipStandingsEntry::EventRecord ChampionshipStandingsEntry::RecordAt(int event) const {
    return event >= 0 && event < Count(events) ? At(events, event) : EventRecord{};
}

// Unlike RecordAt this has no blank to fall back on, so the current event index must lie within
// the calendar when a setter runs.
ChampionshipStandingsEntry::EventRecord& ChampionshipStandingsEntry::Current() {
    return At(events, championship->currentEventIndex);
}

int ChampionshipStandingsEntry::GetLastCompletedEvent() const {
    // At index 0 with that event unfinished this gives -1, which RecordAt answers with a blank
    // record.
    return championship->currentEventIndex - (championship->IsLastEventFinished() ? 0 : 1);
}

const std::string& ChampionshipStandingsEntry::GetSubjectName() const {
    return IsDriver() ? driver->name : team->name;
}

void ChampionshipStandingsEntry::Serialise(Archive& archive) {
    archive("driver", driver)("team", team)("championship", championship);
    archive.InRange("position", position, 0, kCountLimit);
    archive.InRange("races", races, 0, kCountLimit).InRange("podiums", podiums, 0, kCountLimit);
    archive.InRange("wins", wins, 0, kCountLimit).InRange("retirements", retirements, 0, kCountLimit);
    archive.Mapped("events", events, PackEventRecords, [&archive](const PackedEventRecords& packed) {
        // Checked before unpacking, which would turn a finished value of 7 into true.
        archive.Require(std::ranges::all_of(packed, IsInRange), "an event's record is out of range");
        return UnpackEventRecords(packed);
    });
}

}  // namespace undercut
