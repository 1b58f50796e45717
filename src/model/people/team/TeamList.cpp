/*
 * Owns the teams, creates them from database definitions and ranks them. Creation runs in a fixed
 * order: a team gets its owned parts, then the definition's values, then its style; drivers and
 * standings entries follow once all teams of the series exist, and the ranking comes last because
 * it reads those entries. `sortedTeams` is a separate ordering of the same teams that is only as
 * fresh as the last `ResortTeams`. A lookup by an unknown id gives the `NoTeam` placeholder rather
 * than null.
 */
#include "model/people/team/TeamList.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "model/car/Car.h"
#include "model/car/TeamCars.h"
#include "model/car/development/ProductionProcess.h"
#include "model/database/GameDatabase.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamStyleTable.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

// Exists for its initialiser, which runs the registration at program start. The lambda puts off
// creating the placeholder until it is called.
[[maybe_unused]] const bool noTeamLoadsAsItself =
    Archive::RegisterSentinel("NoTeam", []() -> Serialisable& { return TeamList::GetNoTeam(); });

const TeamDefinition* FindTeamDefinition(int id) {
    return GameDatabase::Get().teamDefinitionTable.GetDefinition(id);
}

void CopyTeamDefinition(const TeamDefinition& definition, Team& team) {
    team.name = definition.nameKey;
    team.countryCode = definition.countryCode;
    team.id = definition.id;
    team.prestige = definition.rating;
    team.definitionKey = definition.secondId;
    team.textureId = definition.textureId;
    team.presentationIndexA = definition.firstIndex;
    team.presentationIndexB = definition.secondIndex;
    team.engineerRating = definition.firstTeamValue;
}

}  // namespace

TeamList::TeamList() = default;
TeamList::~TeamList() = default;

Team& TeamList::GetNoTeam() {
    static NoTeam placeholder;
    return placeholder;
}

void TeamList::CreateTeamsForChampionship(Championship& championship) {
    std::vector<Team*> created;
    for (int id : championship.teamIds) created.push_back(&CreateTeam(id, championship));
    for (Team* team : created) GameDatabase::Get().driverTemplateTable.CreateTeamDrivers(*team);
    for (Team* team : created) championship.AddTeamStandingsEntries(*team);
    // `CompareTo` throws for a team without a standings entry, so sorting waits until the entries
    // are in.
    ResortTeams();
}

Team& TeamList::CreateTeam(int definitionId, Championship& championship) {
    Team& team = *teams.emplace_back(std::make_unique<Team>());
    team.InitialiseOwnedParts();
    team.createdYear = Game::Current().clock->GetYear();
    team.id = GetCount();
    team.championship = championship;
    team.previousChampionship = championship;
    if (const TeamDefinition* definition = FindTeamDefinition(definitionId)) {
        CopyTeamDefinition(*definition, team);
        // Has to follow `CopyTeamDefinition`, since it looks the definition up again by `team.id`.
        ConfigureFromDefinition(team);
        TeamStyleTable::ApplyToTeam(team);
    }
    return team;
}

// Does nothing for a team without a production process, so the player's cars are left alone once
// the process is gone.
void TeamList::ConfigureFromDefinition(Team& team) {
    const TeamDefinition* definition = FindTeamDefinition(team.id);
    if (!definition || !team.productionProcess) return;

    std::vector<CarPartType> priorities;
    // The cast checks nothing, so the table's numbers have to match the values of `CarPartType`.
    for (int type : definition->partPriority) priorities.push_back(static_cast<CarPartType>(type));
    team.productionProcess->SetPartOrder(priorities, static_cast<ProductionPolicy>(definition->partPolicy));
    team.productionProcess->Setup(definition->productionMin, definition->productionMax, definition->productionIndex,
                                  definition->productionFactorA, definition->productionFactorB);
    for (int index = 0; index < TeamCars::kCarCount; ++index) {
        team.GetCar(index).SetSecondScaledValue(definition->carSecondValue);
        team.GetCar(index).SetFirstScaledValue(definition->carFirstValue);
    }
}

void TeamList::RestoreDefinitionName(Team& team) {
    if (const TeamDefinition* definition = FindTeamDefinition(team.id)) team.name = definition->nameKey;
}

void TeamList::InitialisePlayerTeam(Team& team) {
    team.InitialisePlayerTeam();
    Game::Current().teams->ApplyPartSeeds();
}

void TeamList::ApplyPartSeeds() {
    const auto seeds = GameDatabase::Get().carPartSeedTable.seeds;
    for (int row = 0; row < Count(seeds); ++row) {
        const CarPartSeed& seed = At(seeds, row);
        const Team& team = FindById(seed.teamId);
        // Rows take the cars in turn, so with two cars rows 0, 2 and 4 go to the first and the odd
        // rows to the second; moving a row can change its car.
        if (!team.IsNoTeam()) team.GetCar(row % TeamCars::kCarCount).ApplyPartSeed(seed);
    }
}

Team& TeamList::FindById(int id) const {
    const int index = IndexOfId(id);
    return index < 0 ? GetNoTeam() : GetAt(index);
}

int TeamList::IndexOfId(int id) const {
    for (int index = 0; index < GetCount(); ++index) {
        if (GetAt(index).id == id) return index;
    }
    return -1;
}

Team& TeamList::GetAt(int index) const {
    return Required(At(teams, index));
}

int TeamList::GetCount() const {
    return Count(teams);
}

std::vector<Team*> TeamList::GetTeams() const {
    std::vector<Team*> all;
    for (const auto& team : teams) all.push_back(team.get());
    return all;
}

bool TeamList::IsPlayerDriver(const Person& person) {
    const Team* team = Game::FindPlayerTeam();
    return team && team->IndexOfDriver(person) >= 0;
}

void TeamList::ResortTeams() {
    sortedTeams.assign(teams.begin(), teams.end());
    // Teams that compare equal keep their order from `teams`, so repeated sorts agree.
    std::ranges::stable_sort(sortedTeams, [](const Team* a, const Team* b) { return a->CompareTo(*b) < 0; });
}

Team& TeamList::GetSortedTeam(int index) const {
    return *At(sortedTeams, index);
}

int TeamList::GetSortedRank(const Team& team) const {
    return IndexOf(sortedTeams, &team) + 1;
}

int TeamList::GetPlayerSortedRank() const {
    return GetSortedRank(Game::PlayerTeam());
}

Team& TeamList::GetRandomOtherTeam() const {
    const int index = RandomUtil::RangeInclusive(0, GetCount() - 1);
    // If the draw hits the player's team, the next in the list takes its place, with the last
    // wrapping round to the first.
    return GetAt(GetAt(index).IsPlayerTeam() ? (index + 1) % GetCount() : index);
}

Team& TeamList::GetNearbyRival(const Team& team) {
    const std::vector<Team*> order = team.championship->standings.GetTeamsInOrder();
    const int own = IndexOf(order, &team);
    const int count = Count(order);

    // The top two only look down and the bottom three only up. In a table of ten, index 1 can
    // reach 2 or 3 and index 7 can reach 5 or 6, so the draw stays inside the table; this takes at
    // least five entries.
    const bool up = (own >= 2 && !RandomUtil::Chance()) || own >= count - 3;
    int rival = own + (up ? -1 : 1) * RandomUtil::RangeInclusive(1, 2);
    if (At(order, rival)->IsPlayerTeam()) {
        // Step past the player towards the middle of the table, and past the team itself if it is in the way.
        const int step = rival > count / 2 ? -1 : 1;
        // With ten teams, own index 5 and the player at 4, the step is +1, which would land on 5,
        // so it doubles and gives 6.
        rival += rival + step == own ? 2 * step : step;
    }
    return *At(order, rival);
}

std::vector<Team*> TeamList::CollectTeamsBelow(const Team& team, int limit, int offset) {
    const int year = Game::Current().clock->GetYear();
    std::vector<Team*> below;
    const Championship* series = team.previousChampionship;
    // Positions count from 1; with an offset of 0 the first one is directly below the team's own.
    int position = team.GetStandingPosition() + offset + 1;
    while (Count(below) <= limit) {
        if (position > series->GetTeamCount()) {
            if (!series->HasLowerTier()) break;
            // Carries the position over to the next series: 12 in a series of ten teams becomes 2
            // in the one below.
            position -= series->GetTeamCount();
            series = &series->GetLowerChampionship();
            continue;
        }
        const ChampionshipSeasonRecord* season = series->history.FindSeason(year);
        const ChampionshipStandings& table = season ? season->standings : series->standings;
        below.push_back(table.GetTeamEntry(position - 1).team);
        ++position;
    }
    return below;
}

int TeamList::JitterRating(int rating) {
    return GameUtility::RandomRating(rating);
}

void TeamList::StartNewSeason() {
    for (const auto& team : teams) team->StartNewSeason();
}

void TeamList::OnLoaded() {
    for (const auto& team : teams) team->OnLoaded();
}

void TeamList::Clear() {
    sortedTeams.clear();
    teams.clear();
}

void TeamList::Serialise(Archive& archive) {
    archive("teams", teams)("sortedTeams", sortedTeams);
    // The loops over `teams` use each entry without a null check.
    archive.Require(!Contains(teams, nullptr), "a team is missing");
}
UNDERCUT_SAVED_TYPE(TeamList);

}  // namespace undercut
