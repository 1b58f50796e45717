/*
 * Ties a racing series to its row in the definition table, keeps its team list and standings rows
 * in step, and answers questions about points, prizes, titles and the strongest cars. Teams are
 * held by id and looked up in the current game whenever they are needed. Figures that belong to
 * the series come from the definition, so BindDefinition or a load has to come before those
 * queries. Loading takes two steps: Serialise restores the state and sets the staff ranking aside,
 * then BindDefinitionAndRunner builds a new runner and hands that ranking to it. Queries about the
 * best team or part depend on the runner's rankings.
 */
#include "model/season/championship/Championship.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/MathUtility.h"
#include "base/Random.h"
#include "model/car/CarPart.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/Game.h"
#include "model/people/TuningConstants.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/simulation/ChampionshipSimulator.h"
#include "model/season/standings/ChampionshipTeamTracker.h"
#include "model/season/standings/TeamStatRanking.h"
#include "text/Localisation.h"
#include "text/NumberFormatting.h"

namespace undercut {
namespace {

constexpr int kUnitsPerMillion = 1'000'000;
// A circuit stat that rounds to exactly this value marks the part as crucial in
// PickTeamForCircuit: 2.6 does, 2.4 does not.
constexpr int kCrucialDemand = 3;

// Joins stem and detail, so the top tier with "Tier" gives "Championship.Top.Tier". A tier that is
// neither top nor middle falls through to the lowest.
std::string GetTierKey(int tier, std::string_view detail) {
    const char* stem = tier == kTopTier      ? "Championship.Top."
                       : tier == kMiddleTier ? "Championship.Middle."
                                             : "Championship.Lowest.";
    return stem + std::string(detail);
}

// Passes a null entry on as a null team, so callers must expect no team when the ranking has no
// such entry.
Team* FindTeamOf(const RankingEntry* entry) {
    return entry ? &Game::Current().teams->FindById(entry->teamId) : nullptr;
}

/// Whether the leader stays ahead even if the runner-up takes all the points that are left.
bool IsOutOfReach(const ChampionshipStandings::Entries& entries, int pointsLeft) {
    // Needs at least two entries, sorted with the highest points first. The comparison is strict,
    // because drawing level keeps the title open: with 100 against 75, 24 points left decide it
    // (99 < 100) and 25 do not.
    return At(entries, 1)->GetPoints() + pointsLeft < At(entries, 0)->GetPoints();
}

}  // namespace

UNDERCUT_SAVED_TYPE(Championship);

// Members are built in the order of their declaration, and the runner comes before standings,
// rules and teamIds. Its constructor may keep the reference but must not read those yet. Standings
// and history point back here, so the object has to stay at one address.
Championship::Championship() : runner(std::make_unique<SubsystemRunner>(*this)) {
    standings.championship = this;
    history.championship = this;
}

Championship::~Championship() = default;

// If the table has no such row, the index is kept but tier, id and rules stay as they were. The
// tier must be set before the rules, which are initialised from it.
void Championship::BindDefinition(int index) {
    definitionIndex = index;
    definition = ChampionshipDefinitionTable::GetByIndex(index);
    if (!definition) return;
    tier = id = definition->tier;
    rules.Initialise(tier);
}

// Meant for after Serialise, which supplies definitionIndex and the parked ranking. The rules are
// not initialised again, since that would overwrite the loaded ones. Pointers into the previous
// runner end with it.
void Championship::BindDefinitionAndRunner() {
    definition = ChampionshipDefinitionTable::GetByIndex(definitionIndex);
    runner = std::make_unique<SubsystemRunner>(*this);
    runner->RunAllAfterLoad(std::move(loadedStaffRanking));
}

// Replaces the list and adds no standings rows, unlike AddTeam.
void Championship::RegisterTeamIds() {
    const auto ids = GetDefinition().teamIds;
    teamIds.assign(ids.begin(), ids.end());
}

void Championship::SimulateHistory() {
    ChampionshipSimulator(*this).Run();
}

const ChampionshipDefinition& Championship::GetDefinition() const {
    return Required(definition);
}

void Championship::AddTeam(Team& team) {
    teamIds.push_back(team.id);
    AddTeamStandingsEntries(team);
}

void Championship::RemoveTeam(Team& team) {
    std::erase(teamIds, team.id);
    RemoveTeamStandingsEntries(team);
}

void Championship::AddTeamStandingsEntries(Team& team) {
    for (const auto& driver : team.drivers) {
        if (driver) standings.AddEntry(*driver);
    }
    standings.AddEntry(team);
}

// Goes by the seats as they are now, so call it before the line-up changes; a driver who has
// already left the team would keep his row.
void Championship::RemoveTeamStandingsEntries(Team& team) {
    for (const auto& driver : team.drivers) {
        if (driver) standings.RemoveEntry(*driver);
    }
    standings.RemoveEntry(team);
}

int Championship::GetTeamCount() const {
    return Count(teamIds);
}

Team* Championship::GetTeam(int index) const {
    if (index < 0 || index >= GetTeamCount()) return nullptr;
    return &Game::Current().teams->FindById(At(teamIds, index));
}

std::vector<Team*> Championship::GetTeams() const {
    std::vector<Team*> teams;
    for (int i = 0; i < GetTeamCount(); ++i) teams.push_back(GetTeam(i));
    return teams;
}

// With no teams in the series GetTeam turns whatever index is drawn into null, which
// GetRandomDriver passes on.
Team* Championship::GetRandomTeam() const {
    return GetTeam(GameUtility::RandomRange(0, GetTeamCount()));
}

Driver* Championship::GetRandomDriver() const {
    const Team* team = GetRandomTeam();
    return team ? team->GetDriver(GameUtility::RandomRange(0, Team::kDriverCount)) : nullptr;
}

bool Championship::IsPlayerChampionship() const {
    const Team* team = Game::FindPlayerTeam();
    return team && team->championship == this;
}

int Championship::GetPointsForPosition(int position) const {
    return rules.GetPointsForPosition(position);
}

// The index check keeps a single-event calendar from counting as a finale. With ten events and the
// rule on, index 9 gives 2 and index 8 gives 1.
int Championship::GetPointsMultiplier(int eventIndex) const {
    const bool isFinale = eventIndex > 0 && eventIndex == GetEventCount() - 1;
    return HasDoublePointsFinale() && isFinale ? 2 : 1;
}

bool Championship::HasDoublePointsFinale() const {
    return rules.doublePointsFinale && GetEventCount() > 1;
}

Money Championship::GetPositionPrize(int position) const {
    const auto& factors = TuningConstants::positionPrizeFactors;
    if (position < 1) {
        Log::Error("No prize for position ", position, " of a list of ", factors.size());
        return 0;
    }
    if (position > Count(factors)) return 0;
    const float percent = At(factors, position - 1);
    // The fund is in millions and the factor in percent: a fund of 50 and a factor of 20 make 10
    // million. The cast comes first to keep the division in floating point.
    const float millions = static_cast<float>(GetDefinition().prizeFund) / 100 * percent;
    return MathUtility::RoundToThousand(Math::RoundToInt(millions * kUnitsPerMillion));
}

// Adds the rounded prizes rather than converting the fund of the definition, so the two differ if
// the factors do not come to 100 percent.
Money Championship::GetPrizeFund() const {
    Money fund = 0;
    for (int position = 1; position <= Count(TuningConstants::positionPrizeFactors); ++position)
        fund += GetPositionPrize(position);
    return fund;
}

Money Championship::GetPromotionAmount() const {
    return MathUtility::RoundTo100000(Math::RoundToInt(GetDefinition().promotionAmount * kUnitsPerMillion));
}

std::string Championship::GetPrizeFundText() const {
    return GameUtility::FormatCurrencyLong(GetPrizeFund());
}

std::string Championship::GetSecondFigureText() const {
    // Widened before multiplying, because a 32-bit int would overflow from 2148 million upwards.
    return GameUtility::FormatGroupedNumber(int64_t{GetDefinition().secondFigure} * kUnitsPerMillion);
}

float Championship::GetCarScale() const {
    return GetDefinition().carScale;
}
float Championship::GetRatingRangeMin() const {
    return GetDefinition().ratingMin;
}
float Championship::GetRatingRangeMax() const {
    return GetDefinition().ratingMax;
}
float Championship::GetDefinitionRating() const {
    return GetDefinition().youngDriverFactor;
}
int Championship::GetPartGainMin() const {
    return GetDefinition().partGainRange.min;
}
int Championship::GetPartGainMax() const {
    return GetDefinition().partGainRange.max;
}
int Championship::GetPartGainThreshold() const {
    return GetDefinition().partGainThreshold;
}
int Championship::GetMidSeasonReviewValue() const {
    return GetDefinition().midSeasonReviewValue;
}

// Any spec rule other than None covers the engine, while the gearbox needs TwoParts. Other part
// types are never standard.
bool Championship::IsSpecPart(CarPartType type) const {
    return (type == CarPartType::Engine && rules.specPartRule != SpecPartRule::None) ||
           (type == CarPartType::Gearbox && rules.specPartRule == SpecPartRule::TwoParts);
}

std::string Championship::GetNameKey() const {
    return std::string(GetDefinition().nameKey);
}
std::string Championship::GetLocalisedName() const {
    return Localisation::GetText(GetNameKey());
}
std::string Championship::GetSecondName() const {
    return Localisation::GetText(GetTierKey(tier, "ShortName"));
}
std::string Championship::GetThirdName() const {
    return Localisation::GetText(GetTierKey(tier, "Initials"));
}
std::string Championship::GetTierText() const {
    return GetTierTextFor(tier);
}
std::string Championship::GetTierTextFor(int tier) {
    return Localisation::GetText(GetTierKey(tier, "Tier"));
}

// Tier numbers grow downwards, so the series above is tier - 1, held at the top. Check
// HasHigherTier first if getting this same championship back would matter.
Championship& Championship::GetHigherChampionship() const {
    return Required(Game::Current().championships->GetChampionshipByTier(std::max(tier - 1, kTopTier)));
}

Championship& Championship::GetLowerChampionship() const {
    return Required(Game::Current().championships->GetChampionshipByTier(std::min(tier + 1, kLowestTier)));
}

// The current event counts in full until AdvanceToNextEvent moves the index. With three events
// left and a double-points finale the weight is 1 + 1 + 2 = 4.
int Championship::GetRemainingPointsWeight() const {
    int weight = 0;
    for (int event = currentEventIndex; event < GetEventCount(); ++event) weight += GetPointsMultiplier(event);
    return weight;
}

bool Championship::IsDriversTitleDecided() const {
    // Asked first because the index stays on the last event, whose points would otherwise still
    // seem available after the race.
    return IsLastEventFinished() ||
           IsOutOfReach(standings.GetDriverEntries(), GetRemainingPointsWeight() * GetPointsForPosition(1));
}

bool Championship::IsTeamsTitleDecided() const {
    // A team has two cars, so the most it can gain per race is first plus second place. If those
    // paid 10 and 6, a weight of 2 would leave 32 points.
    const int oneTwoFinish = GetPointsForPosition(1) + GetPointsForPosition(2);
    return IsLastEventFinished() || IsOutOfReach(standings.GetTeamEntries(), GetRemainingPointsWeight() * oneTwoFinish);
}

// The lowest index sum wins, and the team listed first wins a tie. Null when the series has no
// teams.
Team* Championship::GetTopRankedTeam() const {
    const std::vector<Team*> teams = GetTeams();
    const auto best = std::ranges::min_element(
        teams, {}, [this](const Team* team) { return runner->teamStats->GetTeamIndexSum(*team); });
    return best == teams.end() ? nullptr : *best;
}

Team* Championship::GetBestTeamForPart(CarPartType type) const {
    return FindTeamOf(runner->parts->GetEntry(0, type));
}

Team* Championship::GetWorstTeamForPart(CarPartType type) const {
    return FindTeamOf(runner->parts->GetEntry(runner->parts->GetEntryCount(type) - 1, type));
}

// Counts how often each team appears among the standouts and takes the highest count. A tie goes
// to the team later in standings order because of the >=; with no crucial part that is the last
// team considered.
Team* Championship::PickTeamForCircuit(const Circuit& circuit, bool best) const {
    // For each part that is crucial here, the team that has the best of them, or the worst.
    std::vector<Team*> standouts;
    for (const CarPartType type : kCarPartTypes) {
        if (Math::RoundToInt(circuit.characteristics.GetStat(CarPart::SlotOrderOf(type))) != kCrucialDemand) continue;
        standouts.push_back(best ? GetBestTeamForPart(type) : GetWorstTeamForPart(type));
    }

    // When the worst team is wanted, the top-ranked one cannot be picked, even if one of its
    // crucial parts is the poorest. Null excludes nobody.
    const Team* excluded = best ? nullptr : GetTopRankedTeam();
    Team* pick = nullptr;
    for (Team* team : standings.GetTeamsInOrder()) {
        if (team == excluded) continue;
        if (!pick || std::ranges::count(standouts, team) >= std::ranges::count(standouts, pick)) pick = team;
    }
    return pick;
}

void Championship::Serialise(Archive& archive) {
    archive.InRange("definitionIndex", definitionIndex, 0, kTierCount - 1);
    archive("rules", rules)("teamIds", teamIds)("events", events);
    // Comes before the code that walks the calendar and relies on its events not being null.
    archive.Require(!Contains(events, nullptr), "an event is missing from the calendar");
    // The upper bound depends on the number of events, so the calendar has to be read first.
    archive.InRange("currentEventIndex", currentEventIndex, 0, GetEventCount() - 1);
    archive("standings", standings)("history", history)("simulationSettings", simulationSettings);
    // The staff ranking draws the rivals' staff at random, so it is kept rather than drawn again on loading. A game
    // saved without it draws it afresh.
    if (archive.IsLoading()) {
        // Parked here because the runner that will own it is only built afterwards, in
        // BindDefinitionAndRunner.
        loadedStaffRanking = std::make_unique<ChampionshipTeamTracker>();
        archive("staffRanking", *loadedStaffRanking);
        archive.Require(!loadedStaffRanking->HasRepeatedTeam(), "a team has two places in the staff ranking");
    } else if (runner) {
        archive("staffRanking", *runner->teamTracker);
    }
    if (!archive.IsLoading()) return;

    definition = ChampionshipDefinitionTable::GetByIndex(definitionIndex);
    // Events are matched to rounds by index in GetRaceWeek, so there may be fewer events than
    // rounds, as after ReduceCalendarTo, but not more.
    archive.Require(definition && GetEventCount() <= Count(definition->rounds), "the calendar fits no series");
    tier = id = definition->tier;
}

}  // namespace undercut
