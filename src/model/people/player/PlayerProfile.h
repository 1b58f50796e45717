#pragma once

#include "model/people/Person.h"
#include "model/people/player/ChampionshipComparison.h"
#include "model/people/player/PlayerTeamSetup.h"

namespace undercut {

class Driver;
class StaffMember;

/// The player, as a person of the game. Like every person it must be owned by a shared_ptr.
class PlayerProfile : public Person {
public:
    void Initialise() override;
    void OnSeasonStart();

    /// Null until the career's team is chosen.
    Team* GetTeam() const override;
    bool UpdateRaceWeekFlag();
    void AddRetirements(int countA, int countB);
    /// Seasons whose last race has been run: the current one counts from its last race on, through its winter.
    int CountCompletedSeasons() const;

    /// A random member of the player's team, passing over stand-ins where it can.
    static Driver* GetRandomDriver();
    static StaffMember* GetRandomStaff();

    void Serialise(Archive& archive) override;

    ChampionshipComparison seasonRecord;
    PlayerTeamSetup teamSetup;
    bool isRaceWeek = false;
    bool wasPromoted = false;
    // This season's retirements of all cars in the player's championship, in each of the two retirement states.
    int retirementsA = 0;
    int retirementsB = 0;
    Ref<Team> team;
};

}  // namespace undercut
