#pragma once

#include "base/Money.h"
#include "base/Ref.h"
#include "model/car/development/PartTypeRecords.h"

#include <array>
#include <vector>

namespace undercut {

class Archive;
class Championship;
class Driver;
class Team;

/// Who beat the pre-season expectations by the most places.
template <class T>
struct BestPerformer {
    T* subject = nullptr;
    int expectedPosition = 0;
    int position = 0;
};

/// The player's record: career totals, and the expected orders against which this season is measured.
class ChampionshipComparison {
public:
    // Expectations
    void StartSeason();
    void Rebuild();
    static BestPerformer<Driver> FindBestDriverPerformer(Championship& championship);
    static BestPerformer<Team> FindBestTeamPerformer(Championship& championship);

    // Counting
    void AddSponsorIncome(Money amount) { sponsorIncome += amount; }
    void CountDriverSigning() { ++driversSigned; }
    void CountStaffHire() { ++staffHired; }
    void AddPartBought() { ++partsBought; }
    void CountPole() { ++poles; }
    /// Counts the pole as well.
    void CountFrontRowLockout();
    void CountFastestLap() { ++fastestLaps; }
    void CountRetirement() { ++retirements; }
    void AddLapsCompleted(int laps) { lapsCompleted += laps; }
    void AddRaceControlRecords(int count) { raceControlRecords += count; }
    void CountIncident(Driver& driver);
    void AddBestPerformerAwards(bool driverIsPlayers, bool teamIsPlayers);
    int GetPeopleHired() const { return driversSigned + staffHired; }

    void Serialise(Archive& archive);

    // Over the career
    PartTypeRecords partRecords;
    Money sponsorIncome = 0;
    int driversSigned = 0;
    int staffHired = 0;
    int partsBought = 0;
    int poles = 0;
    int frontRowLockouts = 0;
    int fastestLaps = 0;
    int retirements = 0;
    int lapsCompleted = 0;
    int raceControlRecords = 0;
    int bestDriverAwards = 0;
    int bestTeamAwards = 0;

    // This season
    int lastIncidentEvent = 0;
    Ref<Driver> lastIncidentDriver;
    int incidents = 0;
    Ref<Championship> championship;
    std::array<std::vector<Ref<Driver>>, 3> expectedDriverOrders;  // By tier.
    std::array<std::vector<Ref<Team>>, 3> expectedTeamOrders;      // By tier.
};

}  // namespace undercut
