#pragma once

#include <memory>
#include <vector>

#include "base/Ref.h"
#include "model/ModelObject.h"

namespace undercut {

class Championship;
class Person;
class Team;

/// The owner of all thirty teams.
class TeamList : public ModelObject {
public:
    TeamList();
    ~TeamList() override;

    /// The placeholder that a contract without a team points to. It outlives every game.
    static Team& GetNoTeam();

    // Creation.
    void CreateTeamsForChampionship(Championship& championship);
    Team& CreateTeam(int definitionId, Championship& championship);
    static void ConfigureFromDefinition(Team& team);
    static void RestoreDefinitionName(Team& team);
    /// Hands the team to the player and gives every car in the world its starting parts.
    static void InitialisePlayerTeam(Team& team);
    void ApplyPartSeeds();

    // Lookups.
    /// The placeholder when no team has the id.
    Team& FindById(int id) const;
    int IndexOfId(int id) const;
    Team& GetAt(int index) const;
    int GetCount() const;
    std::vector<Team*> GetTeams() const;
    static bool IsPlayerDriver(const Person& person);

    // All teams by points, across the tiers.
    void ResortTeams();
    Team& GetSortedTeam(int index) const;
    /// 1-based; 0 for a team that is not listed.
    int GetSortedRank(const Team& team) const;
    int GetPlayerSortedRank() const;

    // Choices for the driver market.
    Team& GetRandomOtherTeam() const;
    /// A rival one or two places from the team in its standings.
    static Team& GetNearbyRival(const Team& team);
    /// Up to `limit` + 1 teams that finished below the team, skipping `offset` and running on into the lower tiers.
    static std::vector<Team*> CollectTeamsBelow(const Team& team, int limit, int offset);
    static int JitterRating(int rating);

    void StartNewSeason();
    void OnLoaded();
    void Clear();
    void Serialise(Archive& archive) override;

private:
    std::vector<std::unique_ptr<Team>> teams;  // In order of creation, which need not be the order of ids.
    std::vector<Ref<Team>> sortedTeams;
};

}  // namespace undercut
