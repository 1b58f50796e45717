/*
 * Links a driver to a team, the standings and the market, and wears them down race by race once
 * past retirement age. The contract holds the team, so the lookups of seat, team-mate and
 * standings start from it and first rule out a driver without one. AgeAfterEvent raises a counter
 * that sets both the size of the decline and, through IsRetiring, the end of the career.
 * Initialise draws the grace period that the decline is measured against.
 */
#include "model/people/drivers/Driver.h"

#include <compare>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/RandomUtil.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/ChampionshipHistory.h"
#include "model/season/standings/TeamStatRanking.h"

namespace undercut {
namespace {

constexpr int kShortestRetirementGrace = 12;
constexpr int kLongestRetirementGrace = 20;

/// A decline runs in halves of the grace period, each harsher than the last.
float GetDeclinePhase(const Driver& driver) {
    // With a grace of 12, race 3 gives 0.5, race 6 gives 1.0 and race 12 gives 2.0. The phase
    // keeps growing beyond that, and the grace must not be 0.
    return static_cast<float>(2 * driver.eventsPastRetirementAge) / static_cast<float>(driver.retirementGrace);
}

}  // namespace

UNDERCUT_SAVED_TYPE(Driver);

// The parts get a reference to a driver that is still being built, so their constructors may store
// it but not call into it.
Driver::Driver() : contract(*this), development(*this), traits(*this), outlook(*this) {}

void Driver::Initialise() {
    retirementGrace = RandomUtil::RangeInclusive(kShortestRetirementGrace, kLongestRetirementGrace);
    StartCareerHistory();
    contract.Initialise();
    development.Initialise();
}

void Driver::AssignNewId() {
    driverId = Game::Current().driverMarket->GenerateDriverId();
}

Team* Driver::GetTeam() const {
    return contract.team;
}

bool Driver::IsInPlayerTeam() const {
    return !IsUnattached() && GetTeam()->IsPlayerTeam();
}

bool Driver::HasTeamUpgrades() const {
    return IsInPlayerTeam() && !contract.interim;
}

int Driver::GetSeatIndex() const {
    return IsUnattached() ? 0 : GetTeam()->IndexOfDriver(*this);
}

Driver* Driver::GetTeammate() const {
    return IsUnattached() ? nullptr : GetTeam()->GetDriver(GetSeatIndex() == 0 ? 1 : 0);
}

ChampionshipStandingsEntry* Driver::GetStandingEntry() const {
    return IsUnattached() ? nullptr : GetTeam()->championship->standings.FindEntry(*this);
}

// Needs a standings entry, so rule out a free driver before calling.
int Driver::GetStandingPosition() const {
    return Required(GetStandingEntry()).GetPosition();
}

int Driver::GetSeasonPlace() const {
    const ChampionshipStandingsEntry& entry = Required(GetStandingEntry());
    // A season already in the history decides the place. Without one for this year, or when it
    // lacks this driver, the live table is used.
    const ChampionshipSeasonRecord* season = entry.championship->history.FindSeason(Game::Current().clock->GetYear());
    const ChampionshipStandingsEntry* final = season ? season->standings.FindEntry(*this) : nullptr;
    if (final) return final->GetPosition();
    return entry.races > 0 && entry.championship->standings.HasPoints() ? entry.GetPosition() : 0;
}

int Driver::GetStatRank() const {
    return IsUnattached() ? -1 : GetTeam()->championship->runner->teamStats->GetDriverRankInCurrentTeam(*this);
}

void Driver::AgeAfterEvent() {
    if (!IsPastRetirementAge()) return;
    // Counted before the decline is worked out, so the first race past the age is measured as 1,
    // not 0.
    ++eventsPastRetirementAge;
    stats.ApplyAgeDecline(GetDeclineAmount(), GetDeclineFraction());
}

void Driver::DrawRetirementAge(int lowestPeakAge) {
    // The floor may lift the age above the drawn range: a draw of 28 with a floor of 31 gives 31.
    retirementAge = std::max(lowestPeakAge, Math::RoundToInt(RandomUtil::GaussianClamped(30, 2, 26, 34)));
    retirementAgeOffset = Math::RoundToInt(RandomUtil::GaussianClamped(3, 2, 1, 5));
}

// A rival's driver is retiring from the first race counted past the age. A free driver or one of
// the player's must exceed the grace, so a grace of 12 lasts until race 13, unless the trait ends
// it sooner.
bool Driver::IsRetiring() const {
    if (!IsUnattached() && !IsInPlayerTeam()) return eventsPastRetirementAge > 0;
    return eventsPastRetirementAge > retirementGrace || traits.HasTrait(TraitId::Retiring);
}

bool Driver::IsRetired() const {
    return Contains(Game::Current().driverMarket->GetRetiredDrivers(), Share(*this));
}

// Starts at -1 and drops by one for each half of the grace: with a grace of 12, races 1 to 5 give
// -1 and races 6 to 11 give -2.
int Driver::GetDeclineAmount() const {
    return -Math::FloorToInt(GetDeclinePhase(*this)) - 1;
}

// Climbs from 0 towards 0.5 within each half, then starts again as the amount steps down. With a
// grace of 12, race 3 gives 0.25 and race 6 gives 0.
float Driver::GetDeclineFraction() const {
    return std::fmod(GetDeclinePhase(*this), 1.0f) * 0.5f;
}

int Driver::CompareByStanding(const Driver& a, const Driver& b) {
    const auto key = [](const Driver& driver) {
        const ChampionshipStandingsEntry* entry = driver.GetStandingEntry();
        // Smaller keys come first: drivers with an entry, then more points (-50 sorts before -30),
        // then the player's drivers on a tie.
        return std::tuple(entry == nullptr, entry ? -entry->GetPoints() : 0, !driver.IsInPlayerTeam());
    };
    const auto order = key(a) <=> key(b);
    return std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0;
}

int Driver::CompareByNameUnattachedLast(const Driver& a, const Driver& b) {
    if (a.IsUnattached() != b.IsUnattached()) return a.IsUnattached() ? 1 : -1;
    return a.CompareTo(b);
}

void Driver::Serialise(Archive& archive) {
    Person::Serialise(archive);
    SerialiseCareerHistory(archive);
    archive("contract", contract)("development", development)("traits", traits)("outlook", outlook)("stats", stats);
    archive.Require(stats.HasAttributes(), "a driver's attributes are missing");
    archive("eventsPastRetirementAge", eventsPastRetirementAge);
    // The limits of the draw in Initialise, which also keep a loaded grace from being 0, the
    // divisor of the decline.
    archive.InRange("retirementGrace", retirementGrace, kShortestRetirementGrace, kLongestRetirementGrace);
    archive("driverId", driverId)("wageBonus", wageBonus)("isMarked", isMarked)("isPromotedProspect",
                                                                                isPromotedProspect);
}

}  // namespace undercut
