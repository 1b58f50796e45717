/*
 * Walks the objects of the current game and collects a line of text for each rule that does not
 * hold, going on after a breach to find the others. Check empties the list and runs the passes in
 * turn; they read the game through Game::Current() and report through Require. Several passes
 * rebuild a figure from its source, such as the race results, and compare it with a copy kept
 * elsewhere, such as a standings row or a career record. Apart from the list, only the pass over
 * the books carries state from one call to the next, so its comparison across weeks begins with
 * the second call.
 */
#include "support/game/CareerChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

#include "base/Lists.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/TeamCars.h"
#include "model/feed/FeedEntry.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/PersonRegistry.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/calendar/RaceResultList.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/season/standings/CareerHistory.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"

namespace undercut {

namespace {

// Times Team::kDriverCount, this is also the number of cars that each race and timed session must
// list.
constexpr int kTeamsPerSeries = 10;
/// Prospects graduate in their late teens, and drivers retire a few years past their peak, at most in their forties.
constexpr int kYoungestDriver = 15;
constexpr int kOldestDriver = 50;

int CurrentYear() {
    return Game::Current().clock->GetYear();
}

/// The race lists of the season so far.
std::vector<const RaceResultList*> GetRaces(const Championship& championship) {
    // A weekend without a race list is left out, so an index into the result is not an event
    // number.
    std::vector<const RaceResultList*> races;
    for (const auto& event : championship.events) {
        if (const RaceResultList* race = event->results.GetFirstList(SessionType::Race)) races.push_back(race);
    }
    return races;
}

/// What a row of the standings counts, as the results give it.
struct Tally {
    // Matches leaves this out, because it means different things in the two tables: a driver's row
    // counts the races they entered, a team's row the races that the series ran. CheckResults
    // compares it separately.
    int races = 0;
    int wins = 0;
    int podiums = 0;
    int retirements = 0;
    int points = 0;

    // Adds the result of one car. A team's tally is fed once per car, so two cars in one race
    // raise its races by 2.
    void Count(const RaceResultEntry& entry) {
        ++races;
        wins += entry.position == 1 ? 1 : 0;
        // The position alone decides, whether or not the car retired, so one entry can count as
        // both a podium and a retirement.
        podiums += entry.position <= kPodiumPlaces ? 1 : 0;
        retirements += entry.HasRetired() ? 1 : 0;
        points += entry.points;
    }
    bool Matches(const ChampionshipStandingsEntry& row) const {
        return std::make_tuple(wins, podiums, retirements, points) ==
               std::make_tuple(row.wins, row.podiums, row.retirements, row.GetPoints());
    }
    // Worded like DescribeRow, so that the two sides of a message can be compared figure by
    // figure.
    std::string Describe() const {
        return fmt::format("{} wins, {} podiums, {} retirements, {} points", wins, podiums, retirements, points);
    }
};

std::string DescribeRow(const ChampionshipStandingsEntry& row) {
    return fmt::format("{} wins, {} podiums, {} retirements, {} points", row.wins, row.podiums, row.retirements,
                       row.GetPoints());
}

}  // namespace

std::vector<std::string> CareerChecker::Check() {
    // A breach that persists is reported again by each call. The caller gets a copy of the list,
    // which the next call does not touch.
    breaches.clear();
    CheckTeams();
    CheckPeople();
    CheckCars();
    CheckResults();
    CheckBooks();
    CheckCareerRecords();
    CheckFeed();
    return breaches;
}

// The arguments are evaluated even when the rule holds, so they may only read through pointers
// that are known to be set. That is why a missing driver, staff member or part is reported by
// Require(false, ...) in a branch of its own, which then skips the checks that would read it.
template <class... Args>
void CareerChecker::Require(bool holds, fmt::format_string<Args...> rule, Args&&... args) {
    if (!holds) breaches.push_back(fmt::format(rule, std::forward<Args>(args)...));
}

void CareerChecker::CheckTeams() {
    // Shared by all the series and not reset for each, so the insertion fails for a team met
    // before, whichever series it was in.
    std::set<const Team*> placed;
    for (const auto& championship : Game::Current().championships->championships) {
        const int tier = championship->GetTier();
        Require(championship->GetTeamCount() == kTeamsPerSeries, "tier {}: {} teams", tier,
                championship->GetTeamCount());
        for (const Team* team : championship->GetTeams()) {
            Require(placed.insert(team).second, "tier {}: {} races in two series", tier, team->name);
            // The link is kept on both sides: the series lists the team, and the team points back
            // at the series. Whatever moves a team has to change both.
            Require(team->championship.Get() == championship.get(), "tier {}: {} counts itself in another series", tier,
                    team->name);
            Require(championship->standings.FindEntry(*team) != nullptr, "tier {}: {} has no row in the standings",
                    tier, team->name);
            for (int seat = 0; seat < Team::kDriverCount; ++seat) {
                const Driver* driver = team->GetDriver(seat);
                if (!driver) {
                    Require(false, "{}: seat {} is empty", team->name, seat);
                    continue;
                }
                Require(championship->standings.FindEntry(*driver) != nullptr, "{}: {} has no row in the standings",
                        team->name, driver->name);
            }
        }
    }
}

void CareerChecker::CheckPeople() {
    const int year = CurrentYear();
    const DateTime today = Game::Current().clock->GetDate();
    // Maps each person found in a driver's seat or on the player's staff to the team where they
    // were met first. The registry checks at the end use it in both directions: a contract needs a
    // place here, and a place here needs an entry in the registry.
    std::map<const Person*, const Team*> employer;
    for (const Team* team : Game::Current().teams->GetTeams()) {
        for (int seat = 0; seat < Team::kDriverCount; ++seat) {
            const Driver* driver = team->GetDriver(seat);
            // CheckTeams reports the empty seat if the team races in a series.
            if (!driver) continue;
            // emplace leaves an earlier entry as it is, so for a driver met before, place points
            // at the first team and the message can name both. For a new one it points at this
            // team.
            const auto [place, first] = employer.emplace(driver, team);
            Require(first, "{} sits in {} and in {}", driver->name, place->second->name, team->name);
            Require(driver->contract.team.Get() == team, "{} sits in {} on a contract with another team", driver->name,
                    team->name);
            Require(!driver->IsRetired(), "{} of {} has retired", driver->name, team->name);
            // Both ends are allowed: ages 15 and 50 pass, 14 and 51 are reported.
            Require(driver->GetAge() >= kYoungestDriver && driver->GetAge() <= kOldestDriver, "{} of {} is {}",
                    driver->name, team->name, driver->GetAge());
            // A stand-in's contract is never renewed: they keep the seat until the player fills it.
            Require(driver->contract.interim || driver->contract.endYear >= year, "{} of {}: the contract ended in {}",
                    driver->name, team->name, driver->contract.endYear);
        }
        // The player may promise both drivers the lead; a rival seats a newcomer behind the driver who stayed.
        const auto [first, second] = team->drivers;
        // Each null test comes before that driver's contract is read, so a team with an empty seat
        // passes here.
        Require(team->IsPlayerTeam() || !first || !second || first->contract.teamStatus != DriverStatus::Lead ||
                    second->contract.teamStatus != DriverStatus::Lead,
                "{}: both drivers lead", team->name);
        // Sponsors and staff are checked for the player's team alone. Rivals' staff therefore
        // never enter employer, and the registry check below would report a staff member whose
        // contract names a rival.
        if (!team->IsPlayerTeam()) continue;
        std::set<const Sponsor*> sponsors;
        for (const auto& deal : team->sponsors->GetSlotDeals())
            Require(sponsors.insert(deal->sponsor.Get()).second, "{} holds two slots", deal->sponsor->GetNameKey());
        for (int slot = 0; slot < Team::kStaffCount; ++slot) {
            const StaffMember* member = team->GetStaff(slot);
            if (!member) {
                Require(false, "{}: staff slot {} is empty", team->name, slot);
                continue;
            }
            // The map holds drivers as well, so this also finds someone who both drives and works
            // on the staff, and not just one who fills two staff slots. If the seat is met after
            // the staff slot, the check on drivers above reports it instead.
            Require(employer.emplace(member, team).second, "{} holds two places", member->name);
            // The roster lets a member go at the race weekend that ends their contract or their patience.
            Require(member->contract.interim || !member->contract.HasExpired(), "{}: the contract has run out",
                    member->name);
            Require(!member->HasRunOutOfPatience(), "{} should have left", member->name);
            Require(member->contract.team.Get() == team, "{} works for {} on a contract with another team",
                    member->name, team->name);
        }
    }
    const PersonRegistry& persons = *Game::Current().persons;
    std::set<const Person*> registered;
    for (int index = 0; index < persons.GetCount(); ++index) {
        const Person& person = *persons.GetAt(index);
        // Compares addresses and not names, so two people who share a name pass.
        Require(registered.insert(&person).second, "{} is registered twice", person.name);
        // A birth date equal to today's is reported too.
        Require(person.birthDate < today, "{} is not born yet", person.name);
        const Team* team = person.GetContract().team.Get();
        // People who are neither drivers nor staff need no place, nor do those whose contract
        // names no team or the one that stands for none.
        if (team && !team->IsNoTeam() &&
            (dynamic_cast<const Driver*>(&person) || dynamic_cast<const StaffMember*>(&person)))
            Require(employer.contains(&person), "{} holds a contract with {}, which has no place for them", person.name,
                    team->name);
    }
    for (const auto& [person, team] : employer)
        Require(registered.contains(person), "{} of {} is missing from the registry", person->name, team->name);
}

void CareerChecker::CheckCars() {
    // Shared by all the teams, so a part is found in two cars even when they belong to different
    // teams.
    std::set<const CarPart*> fitted;
    for (const Team* team : Game::Current().teams->GetTeams()) {
        for (int index = 0; index < TeamCars::kCarCount; ++index) {
            const Car& car = team->GetCar(index);
            for (const CarPartType type : kCarPartTypes) {
                const std::shared_ptr<CarPart> part = car.SharePart(type);
                const std::string where =
                    fmt::format("{}, car {}, {}", team->name, index, CarPart::GetTypeName(type, true));
                if (!part) {
                    Require(false, "{}: no part", where);
                    continue;
                }
                Require(part->type == type, "{}: a part of another type", where);
                Require(fitted.insert(part.get()).second, "{}: the part is fitted to another car too", where);
                Require(part->level >= 0, "{}: level {}", where, part->level);
                // A part worn down to 0 still passes, as does one at the maximum.
                Require(part->GetCondition() >= 0 && part->GetCondition() <= CarPart::kMaxCondition, "{}: condition {}",
                        where, part->GetCondition());
            }
        }
    }
}

void CareerChecker::CheckResults() {
    // The winter's moves seat drivers for the next season while the tables still show the last one.
    const bool winter = Game::Current().driverMarket->IsOffSeason();
    for (const auto& championship : Game::Current().championships->championships) {
        const int tier = championship->GetTier();
        const auto scheme = championship->rules.GetPoints();
        // Both tallies are filled from the race entries and looked up later by the rows of the
        // tables. The lookup creates an empty tally for a driver who never raced, and a row of
        // zeros matches that.
        std::map<const Driver*, Tally> byDriver;
        std::map<const Team*, Tally> byTeam;
        int races = 0;
        // Goes over the whole calendar, with the events still to come, so that results recorded
        // too early are found.
        for (int event = 0; event < championship->GetEventCount(); ++event) {
            const RaceWeekend& weekend = *championship->GetEvent(event);
            // A weekend runs each of its sessions once, in calendar order.
            Require(weekend.results.raceResults.size() <= 1 && weekend.results.timedResults.size() <= 1,
                    "tier {}, event {}: {} races and {} timed sessions recorded", tier, event + 1,
                    weekend.results.raceResults.size(), weekend.results.timedResults.size());
            // Holds in one direction only: a weekend may have its race results before it is marked
            // as finished.
            Require(!weekend.finished || weekend.results.HasRaceResults(), "tier {}, event {}: finished without a race",
                    tier, event + 1);
            // The index counts from 0 and the messages from 1: with currentEventIndex at 3, events
            // 1 to 4 may hold race results and event 5 may not.
            Require(event <= championship->currentEventIndex || !weekend.results.HasRaceResults(),
                    "tier {}, event {}: raced ahead of event {}", tier, event + 1, championship->currentEventIndex + 1);
            if (const RaceResultList* timed = weekend.results.GetFirstList(SessionType::Timed)) {
                // The set drops repeats, so the two conditions together mean that each car is
                // listed exactly once. With 20 cars, 20 entries for 19 drivers fail the first, and
                // 21 entries for 20 drivers fail the second.
                std::set<const Driver*> timedCars;
                for (const RaceResultEntry& entry : timed->entries) timedCars.insert(entry.driver.get());
                Require(Count(timedCars) == kTeamsPerSeries * Team::kDriverCount &&
                            timedCars.size() == timed->entries.size(),
                        "tier {}, event {}: {} cars timed, {} of them once", tier, event + 1, timed->entries.size(),
                        timedCars.size());
            }
            const RaceResultList* race = weekend.results.GetFirstList(SessionType::Race);
            // Only weekends with a race list count towards the number of races that each team's
            // row must show.
            if (!race) continue;
            ++races;
            const std::string where = fmt::format("tier {}, event {}", tier, event + 1);
            Require(Count(race->entries) == kTeamsPerSeries * Team::kDriverCount, "{}: {} cars classified", where,
                    race->entries.size());
            std::set<const Driver*> classified;
            std::map<const Team*, int> cars;
            for (int index = 0; index < Count(race->entries); ++index) {
                const RaceResultEntry& entry = At(race->entries, index);
                Require(classified.insert(entry.driver.get()).second, "{}: {} is classified twice", where,
                        entry.driver->name);
                // The count rises as the argument is evaluated, whether or not the rule holds. It
                // starts at 0 for a team not met yet, so two cars pass and the third is reported.
                Require(++cars[entry.team.Get()] <= Team::kDriverCount, "{}: {} has a third car", where,
                        entry.team->name);
                Require(winter || entry.team->championship.Get() == championship.get(),
                        "{}: {} scored for {} of another series", where, entry.driver->name, entry.team->name);
                // The list must stand in finishing order, since the points below are looked up by
                // index and not by the recorded position.
                Require(entry.position == index + 1, "{}: place {} is listed as {}", where, index + 1, entry.position);
                // Places beyond the end of the scheme score nothing. With a scheme of 10, 6, 4 and
                // a multiplier of 2, index 1 must have 12 points and index 3 must have 0.
                const int expected =
                    index < Count(scheme) ? At(scheme, index) * championship->GetPointsMultiplier(event) : 0;
                Require(entry.points == expected, "{}: place {} scored {} where the scheme gives {}", where, index + 1,
                        entry.points, expected);
                // The tallies take the points as recorded and not as expected, so the tables are
                // held to the results even where a score breaks the scheme.
                byDriver[entry.driver.get()].Count(entry);
                byTeam[entry.team.Get()].Count(entry);
            }
        }
        // Skips only the tables of this series; the loop goes on to check the results of the next.
        if (winter) continue;
        // The tables stand in order of points, numbered from 1.
        for (const auto* rows :
             {&championship->standings.GetDriverEntries(), &championship->standings.GetTeamEntries()}) {
            for (int index = 0; index < Count(*rows); ++index) {
                const ChampionshipStandingsEntry& row = *At(*rows, index);
                Require(row.GetPosition() == index + 1, "tier {}: row {} is numbered {}", tier, index + 1,
                        row.GetPosition());
                // The first row has none above it. Rows level on points may stand in either order,
                // as no tie-break is checked.
                if (index > 0)
                    Require(At(*rows, index - 1)->GetPoints() >= row.GetPoints(),
                            "tier {}: row {} has {} points, the row above it {}", tier, index + 1, row.GetPoints(),
                            At(*rows, index - 1)->GetPoints());
            }
        }
        for (const auto& row : championship->standings.GetDriverEntries()) {
            const Tally& tally = byDriver[row->driver.get()];
            Require(tally.Matches(*row), "tier {}: {}'s row has {} where the results give {}", tier, row->driver->name,
                    DescribeRow(*row), tally.Describe());
            // A driver's row counts the races in which they were classified, so one who joined
            // late or missed a race has fewer than the series ran.
            Require(row->races == tally.races, "tier {}: {}'s row counts {} races where the results give {}", tier,
                    row->driver->name, row->races, tally.races);
        }
        for (const auto& row : championship->standings.GetTeamEntries()) {
            const Tally& tally = byTeam[row->team.Get()];
            Require(tally.Matches(*row), "tier {}: {}'s row has {} where the results give {}", tier, row->team->name,
                    DescribeRow(*row), tally.Describe());
            // Every team counts every race, even one that both its cars missed.
            Require(row->races == races, "tier {}: {} counts {} races of {}", tier, row->team->name, row->races, races);
        }
    }
}

// Tests the ledger in three ways: its categories against its income and expenses, its balance
// against what the last call saw, and its projections against the contracts and deals in force.
void CareerChecker::CheckBooks() {
    const FinanceLedger& books = *Game::Current().finance;
    // Expenses are negative in their categories, so this sum is the season's net result.
    Money totals = 0;
    for (int index = 0; index < kFinanceCategoryCount; ++index)
        totals += books.GetCategoryTotal(static_cast<FinanceCategory>(index));
    Require(totals == books.GetIncomeTotal() - books.GetExpenseTotal(),
            "the categories add up to {}, the income and expenses to {}", totals,
            books.GetIncomeTotal() - books.GetExpenseTotal());
    // Both season totals only grow until the next season's start sets them to zero.
    const bool newSeason = books.GetIncomeTotal() < incomeTotal || books.GetExpenseTotal() < expenseTotal;
    // The balance less the season's totals is what the team had before the season's first booking,
    // so it has to stay the same from call to call. A balance of 900 with totals of 300 gives 600;
    // after 50 more is earned, 950 less 350 is still 600. Money that moves the balance without
    // being booked under a category breaks this. The first call, and the first after the totals
    // have dropped, has nothing to compare with and only stores the figures below.
    if (booksSeen && !newSeason) {
        Require(books.GetBalance() - totals == balanceBeforeTotals,
                "the balance {} moved by {} more than the season's totals", books.GetBalance(),
                books.GetBalance() - totals - balanceBeforeTotals);
    }

    // Each weekend pays what the team's contracts and deals say now, whatever changed them since.
    const Team& team = Game::PlayerTeam();
    Money drivers = 0;
    // An empty seat costs nothing, and neither does an empty staff slot below.
    for (const auto& driver : team.drivers) drivers += driver ? driver->contract.amount : 0;
    Money staff = 0;
    for (const StaffMember* member : team.GetStaffRecords()) staff += member ? member->contract.amount : 0;
    Money sponsors = 0;
    for (const auto& deal : team.sponsors->GetSlotDeals()) sponsors += deal->sponsor->GetBonusAmount();
    using enum FinanceCategory;
    // Wages are negated to match the sign that the ledger gives to expenses; sponsors' money stays
    // positive.
    for (const auto& [category, amount] : {std::pair{Drivers, -drivers}, {Staff, -staff}, {Sponsors, sponsors}}) {
        Require(books.GetProjected(category) == amount, "the books expect {} a weekend for {} where it comes to {}",
                books.GetProjected(category), TextKeyOf(category), amount);
    }

    // Stored even when a check above has failed, so a single unbooked movement is reported once
    // and not again by each later call.
    booksSeen = true;
    balanceBeforeTotals = books.GetBalance() - totals;
    incomeTotal = books.GetIncomeTotal();
    expenseTotal = books.GetExpenseTotal();
}

// Starts with the player's record of this season against the race results, then takes the player's
// past titles against the kept tables, the order and uniqueness of everyone's records, the order
// of the kept tables, and last those tables against the drivers' records.
void CareerChecker::CheckCareerRecords() {
    // The player's record of this season counts the team's wins, podiums and points as the results give them, in the
    // series that the record names: a promotion moves the team on before the record closes.
    const Team& team = Game::PlayerTeam();
    const Championship& own = Game::PlayerChampionship();
    Tally tally;
    for (const RaceResultList* race : GetRaces(own)) {
        for (const RaceResultEntry& entry : race->entries) {
            // Both cars of the team count, so one race can add two podiums.
            if (entry.team.Get() == &team) tally.Count(entry);
        }
    }
    const CareerHistory& player = *Game::Current().player->careerHistory;
    // The record is passed over when the year has none, when it is closed, or when it names
    // another series, whose races the tally has not counted.
    if (const CareerSeasonRecord* record = player.GetRecordForYear(CurrentYear());
        record && !record->closed && record->championship.Get() == &own) {
        Require(std::tie(record->wins, record->podiums, record->points) ==
                    std::tie(tally.wins, tally.podiums, tally.points),
                "the player's record of {} holds {} wins, {} podiums, {} points where the results give {}",
                record->year, record->wins, record->podiums, record->points, tally.Describe());
    }

    // A past season counts the player's team title as its final table gives it, and the drivers' title at most when
    // the champion raced for the team: only one who still does at the season's end brings it.
    for (const CareerSeasonRecord& record : player.records) {
        // Stays null for a record without a series, for one of the current year, and for a year of
        // which the series kept no table. Such records are passed over below.
        const ChampionshipSeasonRecord* past = record.championship && record.year < CurrentYear()
                                                   ? record.championship->history.FindSeason(record.year)
                                                   : nullptr;
        if (!past || past->standings.GetDriverEntries().empty()) continue;
        int teamTitle = 0;
        for (const auto& row : past->standings.GetTeamEntries())
            teamTitle += row->GetPosition() == 1 && row->team.Get() == record.team.Get() ? 1 : 0;
        int driverTitle = 0;
        for (const auto& row : past->standings.GetDriverEntries()) {
            if (row->GetPosition() != 1 || !row->driver->careerHistory) continue;
            // The champion counts when one of their own records holds a title for the same year
            // and the same team.
            driverTitle +=
                std::ranges::any_of(row->driver->careerHistory->records, [&](const CareerSeasonRecord& each) {
                    return each.year == record.year && each.team.Get() == record.team.Get() && each.titles > 0;
                });
        }
        // A range and not a sum, because the tables do not show whether the champion was still
        // with the team at the season's end. With the team title and a champion who raced for the
        // team, 1 or 2 titles pass; with neither, only 0 does.
        Require(record.titles >= teamTitle && record.titles <= teamTitle + driverTitle,
                "the player's record of {} holds {} titles where the table gives {} and {} more at most", record.year,
                record.titles, teamTitle, driverTitle);
    }

    // Each person's seasons come in order, and none is recorded twice.
    const PersonRegistry& persons = *Game::Current().persons;
    for (int index = 0; index < persons.GetCount(); ++index) {
        const Person& person = *persons.GetAt(index);
        if (!person.careerHistory) continue;
        const auto& records = person.careerHistory->records;
        // Equal years pass, since one year may hold several records; the set below looks for real
        // repeats.
        for (size_t at = 1; at < records.size(); ++at) {
            Require(records[at - 1].year <= records[at].year, "{}: the season {} is recorded after {}", person.name,
                    records[at - 1].year, records[at].year);
        }
        // The number of races is part of the key, so two records of one year with the same team
        // and series pass with 5 and 7 races, and are reported with 5 and 5. Records without a
        // race may repeat.
        std::set<std::tuple<int, const Team*, const Championship*, int>> seasons;
        for (const CareerSeasonRecord& record : records) {
            Require(seasons.emplace(record.year, record.team.Get(), record.championship.Get(), record.races).second ||
                        record.races == 0,
                    "{}: the season {} with {} is recorded twice", person.name, record.year,
                    record.team ? record.team->name : "no team");
        }
        // Having no open record is allowed as well.
        const int open =
            static_cast<int>(std::ranges::count_if(records, [](const auto& each) { return !each.closed; }));
        Require(open <= 1, "{}: {} open records", person.name, open);
    }

    // A season's final table is kept once.
    for (const auto& championship : Game::Current().championships->championships) {
        const ChampionshipHistory& history = championship->history;
        // Years must rise strictly, which rules out both a wrong order and two tables of one year.
        // With fewer than two seasons there is nothing to compare.
        for (int season = 1; season < history.GetSeasonCount(); ++season) {
            Require(history.GetSeason(season - 1).year < history.GetSeason(season).year,
                    "tier {}: the table of {} is kept after that of {}", championship->GetTier(),
                    history.GetSeason(season - 1).year, history.GetSeason(season).year);
        }
    }

    // A past season of the career gives each of its drivers the wins, races and title that its final table holds.
    for (const auto& championship : Game::Current().championships->championships) {
        for (int season = 0; season < championship->history.GetSeasonCount(); ++season) {
            const ChampionshipSeasonRecord& past = championship->history.GetSeason(season);
            for (const auto& row : past.standings.GetDriverEntries()) {
                // A row whose driver is gone, or has no history, has no records to compare with.
                if (!row->driver || !row->driver->careerHistory) continue;
                // The table holds one row for a driver, while their history may hold several
                // records of that year in the series, for example with two teams. The records are
                // added up first: 3 races and 9 races must meet a row of 12.
                CareerSeasonRecord sum;
                for (const CareerSeasonRecord& record : row->driver->careerHistory->records) {
                    // The series has to match too, so what the driver did elsewhere in the same
                    // year stays out of the sum.
                    if (record.year != past.year || record.championship.Get() != championship.get()) continue;
                    sum.wins += record.wins;
                    sum.podiums += record.podiums;
                    sum.races += record.races;
                    sum.points += record.points;
                    sum.titles += record.titles;
                }
                // The first row must come with exactly one title in the records, and every other
                // row with none.
                const int title = row->GetPosition() == 1 ? 1 : 0;
                Require(std::make_tuple(sum.wins, sum.podiums, sum.races, sum.points, sum.titles) ==
                            std::make_tuple(row->wins, row->podiums, row->races, row->GetLatestPoints(), title),
                        "tier {}, {}: {}'s records hold {} wins, {} podiums, {} races, {} points, {} titles where the "
                        "table gives {}, {}, {}, {}, {}",
                        championship->GetTier(), past.year, row->driver->name, sum.wins, sum.podiums, sum.races,
                        sum.points, sum.titles, row->wins, row->podiums, row->races, row->GetLatestPoints(), title);
            }
        }
    }
}

void CareerChecker::CheckFeed() {
    // Each post is kept once. Two posts may read alike, even from one sender on one day: two designs fitted together.
    std::set<const FeedEntry*> seen;
    // Compares the entries' addresses and not their texts, so only one and the same entry listed
    // twice is reported.
    for (const auto& entry : Game::Current().tweetFeed->GetRecentEntries())
        Require(seen.insert(entry.get()).second, "the feed holds \"{}\" twice", entry->content);
}

}  // namespace undercut
