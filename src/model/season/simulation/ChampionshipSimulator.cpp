/*
 * Invents past seasons for a championship, filling its history and its drivers' career records. It
 * first gives each seated driver a career start and a series of team spells, then runs every
 * season race by race on drawn scores and writes the results. One seeded generator feeds all
 * draws, so their number and order decide the outcome: adding, dropping or moving one changes
 * everything after it. Drivers and spells point into `teams`, whose elements must therefore stay
 * in place once the entries are built.
 */
#include "model/season/simulation/ChampionshipSimulator.h"

#include <algorithm>

#include "base/Lists.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/PlayerDefaultsTable.h"
#include "model/people/team/Team.h"
#include "model/season/calendar/RaceResultList.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/CareerHistory.h"

namespace undercut {
namespace {

// In years; the upper bound is excluded.
constexpr int kShortestSpell = 2;
constexpr int kLongestSpell = 5;

// A team rated 80 adds 0.4 to a score.
constexpr float kTeamRatingPerScorePoint = 200;

// The scores of cars that retire, below that of any finisher. Only the last goes on the driver's own record.
constexpr float kEarlyRetirementScore = -3;
constexpr float kMidRaceRetirementScore = -2;
constexpr float kLateRetirementScore = -1;

/// The rating of the best team that a driver would have had a seat in at that age, going by the present one.
int GetRatingAtAge(const Driver& driver, int age) {
    const int peakBegins = driver.retirementAge;
    const int peakEnds = peakBegins + driver.retirementAgeOffset;

    float factor = 1.0f;
    if (driver.GetAge() > peakEnds) {
        if (age <= peakEnds) factor = age < peakBegins ? 1.1f : 1.3f;
    } else if (driver.GetAge() >= peakBegins && age < peakBegins) {
        factor = 0.8f;
    }
    return static_cast<int>(static_cast<float>(driver.GetTeam()->simRating) * factor);
}

// Serves driver and team tallies alike; positions count from 1.
template <class Tally>
void CountPlace(Tally& tally, int position, int points) {
    if (position == 1) ++tally.wins;
    if (position <= kPodiumPlaces) ++tally.podiums;
    tally.points += points;
}

}  // namespace

ChampionshipSimulator::ChampionshipSimulator(Championship& simulated)
    : championship(simulated), settings(simulated.simulationSettings), random(settings.seed) {
    for (Team* team : championship.GetTeams()) {
        if (!team->IsNoTeam() && team->id != PlayerDefaultsTable::GetPlayerTeamId()) teams.push_back({.team = team});
    }
    // Weakest first, which `PickTeamUpTo` relies on.
    std::ranges::stable_sort(teams, {}, [](const SimulatedTeamResult& result) { return result.team->simRating; });
}

void ChampionshipSimulator::Run() {
    BuildDriverEntries();
    for (SimulatedDriver& entry : drivers) InitDriverCareer(entry);
    // A separate loop, so that all the career starts are drawn before the first spell; merging the
    // two would reorder the draws.
    for (SimulatedDriver& entry : drivers) BuildCareerTimeline(entry);

    // In 2030 with ten seasons, the past runs from 2020 to 2029.
    const int firstYear = Game::Current().clock->GetYear() - settings.seasons;
    for (int season = 0; season < settings.seasons; ++season) {
        std::vector<SimulatedDriver*> field = PrepareSeason(season);
        ResetTeamTotals();
        for (int race = 0; race < championship.GetEventCount(); ++race) SimulateRace(field);

        // The field arrives in the finishing order of the last race, so a tie on points goes to
        // whoever finished ahead there.
        std::ranges::stable_sort(field, std::greater(), &SimulatedDriver::points);
        // Sorts a copy, since reordering `teams` would put other teams behind the drivers'
        // pointers.
        std::vector<SimulatedTeamResult> table = teams;
        std::ranges::stable_sort(table, std::greater(), &SimulatedTeamResult::points);
        // Must come before the records are written, as they include the title.
        AwardTitle(field);
        WriteCareerRecords(field, firstYear + season);
        championship.history.AddSeason(firstYear + season, table);
    }
}

void ChampionshipSimulator::BuildDriverEntries() {
    for (SimulatedTeamResult& team : teams) {
        for (int seat = 0; seat < Team::kDriverCount; ++seat) {
            SimulatedDriver& entry = drivers.emplace_back();
            entry.driver = &team.team->GetSeatedDriver(seat);
            entry.team = &team;
        }
    }
}

void ChampionshipSimulator::InitDriverCareer(SimulatedDriver& entry) {
    entry.driver->careerHistory->records.clear();
    const int age = entry.driver->GetAge();
    // The draw is capped at the driver's age: someone aged 19 who draws 21 starts at 19 and has no
    // past years.
    entry.careerStartAge = std::min(age, random.Next(settings.earliestCareerStartAge, settings.latestCareerStartAge));
    entry.careerYears = age - entry.careerStartAge;
}

// Spells run from oldest to newest and end with the present team. With ten seasons and eight
// career years, draws of 4 and 3 start spells in seasons 2 and 6, and the present team follows
// from season 9. Careers longer than the simulated past give negative first seasons.
void ChampionshipSimulator::BuildCareerTimeline(SimulatedDriver& entry) {
    int yearsAgo = entry.careerYears;
    while (yearsAgo > kShortestSpell) {
        const int length = random.Next(kShortestSpell, kLongestSpell);
        // A spell that would reach beyond today is dropped, and the present team takes the
        // remaining years.
        if (length > yearsAgo) break;
        const int rating = GetRatingAtAge(*entry.driver, entry.driver->GetAge() - yearsAgo);
        entry.spells.push_back({&PickTeamUpTo(rating), settings.seasons - yearsAgo});
        yearsAgo -= length;
    }
    entry.spells.push_back({entry.team, settings.seasons - yearsAgo});
}

SimulatedTeamResult& ChampionshipSimulator::PickTeamUpTo(int rating) {
    // Raised to the weakest team's rating if need be, so that there is at least one candidate.
    const int limit = std::max(rating, teams.front().team->simRating);
    const auto candidates =
        std::ranges::count_if(teams, [limit](const auto& result) { return result.team->simRating <= limit; });
    // The best of them is left out, unless it is the only one.
    return At(teams, random.Next(static_cast<int>(candidates) - 1));
}

std::vector<ChampionshipSimulator::SimulatedDriver*> ChampionshipSimulator::PrepareSeason(int season) {
    std::vector<SimulatedDriver*> field;
    for (SimulatedDriver& entry : drivers) {
        entry.wins = entry.points = entry.podiums = entry.retirements = entry.titles = 0;
        // With ten seasons and eight career years, racing begins in season 2. Before that the
        // driver still fills a place in the field, but no record is written.
        entry.racing = season >= settings.seasons - entry.careerYears;
        for (const Spell& spell : entry.spells) {
            // Later spells overwrite earlier ones, so the last one begun by this season wins.
            if (spell.firstSeason <= season) entry.team = spell.team;
        }
        field.push_back(&entry);
    }
    return field;
}

void ChampionshipSimulator::ResetTeamTotals() {
    // Resets each element in place and keeps its team, so pointers to it stay valid.
    for (SimulatedTeamResult& result : teams) result = {.team = result.team};
}

void ChampionshipSimulator::SimulateRace(std::vector<SimulatedDriver*>& field) {
    // Draws follow the field's current order, which after the first race is the previous finishing
    // order.
    for (SimulatedDriver* entry : field) entry->score = DrawRaceScore(*entry);
    std::ranges::stable_sort(field, std::greater(), &SimulatedDriver::score);
    // A pick that nothing reads any more; it stays drawn so that the same field keeps the same past.
    random.Next(0, Count(field));

    int position = 0;
    for (SimulatedDriver* entry : field) {
        const int points = championship.GetPointsForPosition(++position);
        CountPlace(*entry, position, points);
        CountPlace(*entry->team, position, points);
        if (entry->score <= kLateRetirementScore) ++entry->team->retirements;
        // An exact comparison works because the score is this very constant, returned unchanged;
        // the line above takes in all three kinds of retirement.
        if (entry->score == kLateRetirementScore) ++entry->retirements;
    }
}

float ChampionshipSimulator::DrawRaceScore(const SimulatedDriver& entry) {
    const float chance = settings.retirementProbability;
    const auto luck = static_cast<float>(random.NextDouble());
    // With a probability of 0.03 the three limits are 0.003, 0.015 and 0.03, so late retirements
    // make up half of the total.
    if (luck <= chance * 0.1f) return kEarlyRetirementScore;
    if (luck <= chance * 0.5f) return kMidRaceRetirementScore;
    if (luck <= chance) return kLateRetirementScore;

    // Kept in this order of float steps, so that ties fall the same way on every machine. The ability is on the
    // attributes' own scale, so that a driver's class counts for more than the team's car or the luck of the day.
    const float spread = settings.scoreSpread;
    // A second draw, made for finishers alone. A spread of 0.35 gives a form between -0.175 and
    // 0.175.
    const float form = static_cast<float>(random.NextDouble()) * spread + spread * -0.5f;
    return form + (entry.driver->stats.GetAbility() +
                   static_cast<float>(entry.team->team->simRating) / kTeamRatingPerScorePoint);
}

// Expects the field already sorted by points.
void ChampionshipSimulator::AwardTitle(std::vector<SimulatedDriver*>& finalOrder) {
    if (!finalOrder.empty()) ++finalOrder.front()->titles;
}

void ChampionshipSimulator::WriteCareerRecords(const std::vector<SimulatedDriver*>& finalOrder, int year) const {
    for (const SimulatedDriver* entry : finalOrder) {
        if (!entry->racing) continue;
        entry->driver->careerHistory->AddRecord({.team = entry->team->team,
                                                 .championship = championship,
                                                 .year = year,
                                                 .wins = entry->wins,
                                                 .podiums = entry->podiums,
                                                 .races = championship.GetEventCount(),
                                                 .retirements = entry->retirements,
                                                 .points = entry->points,
                                                 .titles = entry->titles,
                                                 .closed = true});
    }
}

}  // namespace undercut
