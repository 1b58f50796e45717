/*
 * Sets the order in which drivers and teams are expected to finish, then finds who has beaten that
 * order by the most places. StartSeason calls Rebuild, which fills one list of drivers and one of
 * teams for each championship, stored by tier. The two static finders read those lists back from
 * the player's own record and compare them with the current standings. The remaining methods keep
 * the player's running totals, and the award counts also feed the player's experience.
 */
#include "model/people/player/ChampionshipComparison.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/database/GameConstants.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/drivers/DriverRanking.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/player/PlayerProgression.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/standings/TeamStatRanking.h"

namespace undercut {
namespace {

/// With nobody to compare, the leader counts as having been expected last.
template <class T, class Subject>
BestPerformer<T> FindBestPerformer(const ChampionshipStandings::Entries& standings, const std::vector<Ref<T>>& expected,
                                   int fieldSize, Subject subjectOf) {
    // The leader is only a fallback, with an expected place equal to the field size. Because
    // bestGain starts empty, the first entry with a known expectation replaces it even if that
    // entry lost places. The standings must hold at least one entry.
    BestPerformer<T> best{subjectOf(*At(standings, 0)), fieldSize, 1};
    std::optional<int> bestGain;
    for (const auto& entry : standings) {
        T* subject = subjectOf(*entry);
        // IndexOf counts from 0, so adding 1 gives a place, and 0 then means that the subject is
        // not in the expected order, such as one who joined after it was built.
        const int expectedPosition = IndexOf(expected, subject) + 1;
        // Places gained are positive: expected 8th and now 3rd gives 5, expected 2nd and now 4th
        // gives -2.
        const int gain = expectedPosition - entry->GetPosition();
        // The comparison is strict, so of two equal gains the one met first in the standings wins.
        if (expectedPosition == 0 || (bestGain && gain <= *bestGain)) continue;
        best = {subject, expectedPosition, entry->GetPosition()};
        bestGain = gain;
    }
    return best;
}

}  // namespace

// Must run, or a saved record be loaded, before CountIncident, which reads the current event from
// the championship set here. Career totals are left as they are.
void ChampionshipComparison::StartSeason() {
    championship = Game::PlayerChampionship();
    Rebuild();
    lastIncidentEvent = 0;
    lastIncidentDriver = nullptr;
    incidents = 0;
    GameConstants::DrawIncidentThreshold();
}

void ChampionshipComparison::Rebuild() {
    for (const auto& series : Game::Current().championships->championships) {
        DriverRanking driverRanking;
        driverRanking.Build(*series);
        const auto drivers = driverRanking.GetDriversInOrder();
        // Assigning replaces the previous order of that tier, so Rebuild can run again without
        // leaving old entries behind.
        At(expectedDriverOrders, series->tier).assign(drivers.begin(), drivers.end());

        TeamStatRanking teamRanking;
        teamRanking.Build(*series);
        teamRanking.AssignRanks();
        const auto teams = teamRanking.GetTeamsInOrder();
        At(expectedTeamOrders, series->tier).assign(teams.begin(), teams.end());
    }
}

BestPerformer<Driver> ChampionshipComparison::FindBestDriverPerformer(Championship& championship) {
    const auto& expected = At(Game::Current().player->seasonRecord.expectedDriverOrders, championship.tier);
    // The field size is counted in seats, not teams: 10 teams with two seats each make 20.
    return FindBestPerformer(championship.standings.GetSortedDriverEntries(), expected,
                             championship.GetTeamCount() * Team::kDriverCount,
                             [](const ChampionshipStandingsEntry& entry) { return entry.driver.get(); });
}

BestPerformer<Team> ChampionshipComparison::FindBestTeamPerformer(Championship& championship) {
    const auto& expected = At(Game::Current().player->seasonRecord.expectedTeamOrders, championship.tier);
    return FindBestPerformer(championship.standings.GetTeamEntries(), expected, championship.GetTeamCount(),
                             [](const ChampionshipStandingsEntry& entry) { return entry.team.Get(); });
}

// A caller must not call CountPole for the same result too, or the pole counts twice.
void ChampionshipComparison::CountFrontRowLockout() {
    ++poles;
    ++frontRowLockouts;
}

// Only the latest driver and event are remembered, while the count grows until the next
// StartSeason.
void ChampionshipComparison::CountIncident(Driver& driver) {
    ++incidents;
    lastIncidentDriver = driver;
    lastIncidentEvent = championship->currentEventIndex;
}

// The two awards are independent, so a player with both gets two separate experience events.
void ChampionshipComparison::AddBestPerformerAwards(bool driverIsPlayers, bool teamIsPlayers) {
    if (driverIsPlayers) {
        ++bestDriverAwards;
        PlayerProgression::Award(ExperienceEvent::BestDriverAward);
    }
    if (teamIsPlayers) {
        ++bestTeamAwards;
        PlayerProgression::Award(ExperienceEvent::BestTeamAward);
    }
}

void ChampionshipComparison::Serialise(Archive& archive) {
    archive("partRecords", partRecords)("sponsorIncome", sponsorIncome)("driversSigned", driversSigned);
    archive("staffHired", staffHired)("partsBought", partsBought)("poles", poles)("frontRowLockouts", frontRowLockouts);
    archive("fastestLaps", fastestLaps)("retirements", retirements)("lapsCompleted", lapsCompleted);
    archive("raceControlRecords", raceControlRecords)("bestDriverAwards", bestDriverAwards)("bestTeamAwards",
                                                                                            bestTeamAwards);
    archive("lastIncidentEvent", lastIncidentEvent)("lastIncidentDriver", lastIncidentDriver)("incidents", incidents);
    archive("championship", championship)("expectedDriverOrders", expectedDriverOrders)("expectedTeamOrders",
                                                                                        expectedTeamOrders);
}

}  // namespace undercut
