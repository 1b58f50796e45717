/*
 * Turns the running order of a finished session into a stored result list and carries its effects
 * into points, standings and the player's records. RecordSession builds entries from the cars on
 * track and hands them to RecordList, which also accepts entries made elsewhere. RecordList then
 * works in a fixed order: race points first, then gaps, then storage, then standings, because the
 * standings read the points held in the stored entries. The order of the entries is the
 * classification, so callers must pass them sorted with the leader first. The current event index
 * of the championship must still point at the event being recorded.
 */
#include "model/season/calendar/ResultsHistory.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Assert.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Service.h"
#include "model/game/Game.h"
#include "model/game/StatsService.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/RaceControlRecordList.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/CareerHistory.h"

namespace undercut {
namespace {

// The crashed-or-stopped test comes first, so a car that meets both conditions is filed as Crashed
// and is counted once by CountFieldRetirements.
Retirement GetRetirement(const DriverCar& car) {
    if (car.drivingStateMachine->IsCrashedOrStopped()) return Retirement::Crashed;
    return car.drivingStateMachine->IsInDamagedState() ? Retirement::CarFailure : Retirement::None;
}

// Leaves points and gap unset; RecordList fills them in once the whole order is known. The fastest
// lap is matched by the address of the car, so the car must be the session's own object and not a
// copy.
RaceResultEntry DescribeResult(const DriverCar& car, int position, const RaceSession& session) {
    RaceResultEntry entry;
    entry.driver = car.driver;
    entry.team = car.driver->GetTeam();
    entry.totalTime = car.lapTiming->sessionTime;
    entry.bestLapTime = car.lapTiming->GetBestLapTime();
    entry.lapCount = car.lapTiming->GetLapCount();
    entry.gridPosition = car.gridSlot;
    entry.position = position;
    entry.fastestLap = session.fastestLapCar == &car;
    entry.retirement = GetRetirement(car);
    return entry;
}

void CountPlayerRace(const RaceResultEntry& entry, const DriverCar& car) {
    ChampionshipComparison& record = Game::Current().player->seasonRecord;
    record.AddLapsCompleted(entry.lapCount);
    if (entry.HasRetired()) record.CountRetirement();
    if (entry.fastestLap) record.CountFastestLap();
    record.AddRaceControlRecords(car.raceControlRecords->GetCount());
}

/// A result made before the race is no retirement that the player saw.
void CountFieldRetirements(const std::vector<Ref<DriverCar>>& cars) {
    const auto count = [&](Retirement kind) {
        return static_cast<int>(std::ranges::count_if(
            cars, [&](const Ref<DriverCar>& car) { return !car->premadeResult && GetRetirement(*car) == kind; }));
    };
    Game::Current().player->AddRetirements(count(Retirement::Crashed), count(Retirement::CarFailure));
}

// A player's car in first place is needed for either count. First and second together go down as a
// front row lockout and not as a pole too. The index check covers lists with fewer than two
// entries, including an empty one.
void CountPlayerPole(const std::vector<RaceResultEntry>& entries) {
    const auto isPlayers = [&](int index) {
        return index < Count(entries) && At(entries, index).driver->IsInPlayerTeam();
    };
    if (!isPlayers(0)) return;
    ChampionshipComparison& record = Game::Current().player->seasonRecord;
    if (isPlayers(1)) {
        record.CountFrontRowLockout();
    } else {
        record.CountPole();
    }
}

// For a team row this runs once per car, so a first and a second place that both lie within
// kPodiumPlaces add one win, two podiums and the points of both cars. A retired car still counts
// for the place it is classified in.
void CountRaceResult(ChampionshipStandingsEntry& row, const RaceResultEntry& result, int position) {
    if (position == 1) ++row.wins;
    if (position <= kPodiumPlaces) ++row.podiums;
    if (result.HasRetired()) ++row.retirements;
    row.AddPoints(result.points);
}

}  // namespace

// The pointer leads into a vector, so recording another list of that kind, or Clear, can leave it
// dangling. Use it at once rather than keeping it.
const RaceResultList* ResultsHistory::GetLatest() const {
    if (HasRaceResults()) return &raceResults.back();
    return timedResults.empty() ? nullptr : &timedResults.back();
}

const RaceResultList* ResultsHistory::GetFirstList(SessionType type) const {
    const auto& lists = type == SessionType::Race ? raceResults : timedResults;
    return lists.empty() ? nullptr : &lists.front();
}

// Looks for the first entry whose driver still sits in the team and returns the car of the other
// seat: if the driver of seat 0 is found, the car of seat 1 is the replacement's. The driver
// passed in must really have left, or his own entry could match and yield his team mate's car.
DriverCar* ResultsHistory::FindGridCar(const Driver& driver, const std::vector<RaceResultEntry>& entries) {
    const Team& team = Required(driver.GetTeam());
    const RaceCarRegistry& cars = *Game::Current().raceCars;
    for (const RaceResultEntry& entry : entries) {
        const int seat = team.IndexOfDriver(*entry.driver);
        if (seat >= 0) return cars.FindCarOfDriver(team.GetSeatedDriver(1 - seat));
    }
    Log::WarningFormat("Neither driver of {} qualified; the first takes the grid slot of {}.", team.name, driver.name);
    return cars.FindCarOfDriver(team.GetSeatedDriver(0));
}

void ResultsHistory::RecordSession() {
    const RaceSession& session = RaceSession::Current();
    std::vector<RaceResultEntry> entries;
    for (const auto& car : session.cars) {
        // A premade result stands in for what the car did on track, so it skips DescribeResult and
        // the player's race counts but still takes up a place in the order.
        if (car->premadeResult) {
            entries.push_back(RaceResultEntry::CopyPremade(*car->premadeResult));
            continue;
        }
        // The entry is not in the list yet, hence the + 1: with two entries already stored this
        // car is third.
        entries.push_back(DescribeResult(*car, Count(entries) + 1, session));
        if (session.IsRace() && car->driver->IsInPlayerTeam()) CountPlayerRace(entries.back(), *car);
    }
    if (session.championship->IsPlayerChampionship()) {
        if (session.IsRace()) {
            CountFieldRetirements(session.cars);
        } else {
            // Has to read the entries before they are moved into RecordList below.
            CountPlayerPole(entries);
        }
    }
    RecordList(std::move(entries), *session.championship, session.GetCurrentSessionType());
}

void ResultsHistory::RecordList(std::vector<RaceResultEntry> entries, Championship& championship, SessionType type) {
    const bool isRace = type == SessionType::Race;
    if (isRace) {
        for (int i = 0; i < Count(entries); ++i) AwardPoints(At(entries, i), championship, i);
    }
    ComputeGaps(entries, type);

    // An empty list is stored as well, after which GetLatest can return a list without entries.
    // The reference stays valid because nothing else is appended before UpdateStandings has
    // finished.
    RaceResultList& list = (isRace ? raceResults : timedResults).emplace_back();
    list.entries = std::move(entries);
    UpdateStandings(championship, type, list);
}

void ResultsHistory::Clear() {
    timedResults.clear();
    raceResults.clear();
}

// Takes a zero-based index but pays by a place counted from 1. A place worth 10 points yields 20
// when the multiplier of the current event is 2.
void ResultsHistory::AwardPoints(RaceResultEntry& entry, const Championship& championship, int index) {
    const int position = index + 1;
    // Points follow the place alone: a car that retires keeps those of the place it is classified in.
    entry.points =
        championship.GetPointsForPosition(position) * championship.GetPointsMultiplier(championship.currentEventIndex);
    if (!entry.driver->IsInPlayerTeam()) return;

    CareerHistory& career = *Game::Current().player->careerHistory;
    CareerSeasonRecord& record = Required(career.GetLastRecord());
    if (position == 1) ++record.wins;
    if (position <= kPodiumPlaces) ++record.podiums;
    record.points += entry.points;

    // The career record above is changed whether or not a stats service exists. The service
    // receives career totals rather than increments, and they are read after the record has
    // changed.
    StatsService* stats = Service<StatsService>::Find();
    if (!stats) return;
    stats->SetValue("Wins", career.GetTotalWins());
    stats->SetValue("Podiums", career.GetTotalPodiums());
    stats->SetValue("Points", career.GetTotalPoints());
    stats->SetValue("Titles", career.GetTotalTitles());
    if (position == 1) stats->UnlockAchievement(StatsAchievement::FirstWin);
}

void ResultsHistory::ComputeGaps(std::vector<RaceResultEntry>& entries, SessionType type) {
    const auto time = type == SessionType::Race ? &RaceResultEntry::totalTime : &RaceResultEntry::bestLapTime;
    for (RaceResultEntry& entry : entries) entry.gap = entry.*time - entries.front().*time;
}

void ResultsHistory::UpdateStandings(Championship& championship, SessionType type, const RaceResultList& list) {
    ChampionshipStandings& standings = championship.standings;
    int position = 0;
    for (const RaceResultEntry& result : list.entries) {
        // Counted before any continue, so a driver without a row still uses up his place and those
        // behind him keep theirs.
        ++position;
        ChampionshipStandingsEntry* driverRow = standings.FindEntry(*result.driver);
        ChampionshipStandingsEntry* teamRow = standings.FindEntry(*result.driver->GetTeam());
        if (!driverRow || !teamRow) {
            GameUtility::AssertMessage(false, result.driver->name + " has a result but no place in the standings.");
            continue;
        }
        if (type == SessionType::Timed) {
            driverRow->SetQualifyingPosition(position);
            continue;
        }

        ++driverRow->races;
        CountRaceResult(*driverRow, result, position);
        CountRaceResult(*teamRow, result, position);
        driverRow->SetEventRank(position);
        driverRow->SetRaceResult(position, !result.HasRetired());
        // A stored position of 0 means the team has no result at this event yet. As the list runs
        // from first to last, the first car found is the better one: with cars in 3rd and 8th the
        // team keeps 3, and the 8 is skipped.
        const bool isTeamsBetterCar = teamRow->GetRacePositionAt(championship.currentEventIndex) == 0;
        if (isTeamsBetterCar) teamRow->SetRaceResult(position, !result.HasRetired());
    }
    if (type == SessionType::Race) {
        // Waits until the loop is over, because ranking the teams needs the results of both cars
        // of each team, and sorting needs the final points.
        standings.RankTeamsAtEvent(championship.currentEventIndex);
        standings.Sort();
    }
}

void ResultsHistory::Serialise(Archive& archive) {
    archive("timedResults", timedResults)("raceResults", raceResults);
}

}  // namespace undercut
