/*
 * Holds the player as a person of the game: starting details, season counters, current team and
 * the season record. Initialise sets up the career, and OnSeasonStart then opens each year's
 * history record and clears what is counted per season. Methods that go through the team need one
 * to have been chosen first.
 */
#include "model/people/player/PlayerProfile.h"

#include "base/Archive.h"
#include "base/Random.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/PlayerDefaultsTable.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/CareerHistory.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(PlayerProfile);

void PlayerTeamSetup::Serialise(Archive& archive) {
    archive("identity", identity)("colours", colours)("textureId", textureId);
}

void PlayerProfile::Initialise() {
    constexpr int kStartingAge = 23;
    StartCareerHistory();
    portrait = PlayerDefaultsTable::GetDefaultPortrait();
    nationality = PlayerDefaultsTable::GetDefaultNationality();
    // Counted back from the game's own date, so the clock must exist before the player is
    // initialised.
    birthDate = Game::Current().clock->GetDate().AddYears(-kStartingAge);
}

void PlayerProfile::OnSeasonStart() {
    careerHistory->GetOrCreateCurrentYearRecord(false);
    retirementsA = 0;
    retirementsB = 0;
    seasonRecord.StartSeason();
}

Team* PlayerProfile::GetTeam() const {
    return team;
}

// Stores the answer as well as returning it, so isRaceWeek stays as it was at the last call until
// this runs again.
bool PlayerProfile::UpdateRaceWeekFlag() {
    isRaceWeek = team->championship->IsRaceWeek(Game::Current().clock->GetCurrentWeek());
    return isRaceWeek;
}

void PlayerProfile::AddRetirements(int countA, int countB) {
    retirementsA += countA;
    retirementsB += countB;
}

// In the third season this gives 2 until the last event is finished, and 3 from then on.
int PlayerProfile::CountCompletedSeasons() const {
    const int seasonsBegun = Game::Current().clock->GetSeasonCount();
    return team->championship->IsLastEventFinished() ? seasonsBegun : seasonsBegun - 1;
}

Driver* PlayerProfile::GetRandomDriver() {
    Driver& driver = Game::PlayerTeam().GetSeatedDriver(Random::Range(0, Team::kDriverCount));
    // The teammate is returned without a look at their own contract, so the result can still be
    // interim when both are.
    return driver.contract.interim ? driver.GetTeammate() : &driver;
}

StaffMember* PlayerProfile::GetRandomStaff() {
    const Team& playerTeam = Game::PlayerTeam();
    // The search starts at a random place and wraps round, so each member is tried at most once.
    // With three members and a start of 2, the order is 2, 0, 1.
    const int start = Random::Range(0, Team::kStaffCount);
    for (int offset = 0; offset < Team::kStaffCount; ++offset) {
        StaffMember* member = playerTeam.GetStaff((start + offset) % Team::kStaffCount);
        if (!member->contract.interim) return member;
    }
    // Reached when all the staff are interim, so the random first pick stands.
    return playerTeam.GetStaff(start);
}

void PlayerProfile::Serialise(Archive& archive) {
    Person::Serialise(archive);
    SerialiseCareerHistory(archive);
    // The season's record is opened as the career starts, and the results are counted into it.
    archive.Require(!careerHistory->records.empty(), "the player has no career record");
    archive("seasonRecord", seasonRecord)("teamSetup", teamSetup)("isRaceWeek", isRaceWeek)("wasPromoted", wasPromoted);
    archive("retirementsA", retirementsA)("retirementsB", retirementsB)("team", team);
}

}  // namespace undercut
