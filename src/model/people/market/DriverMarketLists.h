#pragma once

#include "model/ModelObject.h"

#include <memory>
#include <vector>

namespace undercut {

class Championship;
class Driver;
class Team;

/// One change of seat in the off-season.
struct MarketMove {
    void Serialise(Archive& archive);

    std::shared_ptr<Driver> outgoing;
    std::shared_ptr<Driver> incoming = {};  // Null while a planned release has no successor.
    bool released = false;
    bool retired = false;
    bool done = false;
    bool quiet = false;  // Makes no news.
};

/// The transfers of one off-season: who retires, who is swapped for whom, and what the feed says about it.
class DriverMarketLists : public ModelObject {
public:
    // The steps of the off-season, in order
    void Clear();
    void PlanMoves();
    /// Whether a retirement made the news.
    bool ProcessRetirements();
    /// Carries out up to that fraction of the planned moves.
    void ApplyPlannedMoves(float fraction);
    /// Posts a rumour or two.
    void AnnounceMoves();
    void ClearDepartingDrivers();
    void AddDepartingDriver(Driver& driver);
    /// Finds seats for the drivers who walked out on the player.
    void PlaceDepartingDrivers();

    // Matching drivers and teams
    static bool FitsTeam(const Driver& driver, const Team& team);
    static bool IsSlightlyAboveTeam(const Driver& driver, const Team& team);
    static bool IsBetterThanATeamDriver(const Driver& driver, const Team& team);
    static float GetTeamFitScore(const Driver& driver, const Team& team);
    static Driver* FindFreeDriverForTeam(const Team& team);
    /// Null only when nobody is free.
    static Driver* FindNearestFreeDriver(const Team& team);
    static Team* FindBestTeamFor(const Driver& driver);
    bool IsEligibleToMove(const Driver& driver) const;
    bool IsInvolvedInMove(const Driver& driver) const;

    void Serialise(Archive& archive) override;

    std::vector<MarketMove> plannedMoves;
    std::vector<MarketMove> moves;  // In the order shown, the player's first.

private:
    void PlanChampionshipMoves(Championship& championship);
    bool IsStillPossible(const MarketMove& move) const;
    void Retire(Driver& driver);
    /// Carries out the move and those that refill the seats it empties, down to a free driver.
    void RunMoveChain(MarketMove move);
    static void ExecuteMove(MarketMove& move);
    Driver* FindReplacement(const Driver& driver, bool wide) const;
    Driver* FindDriverToPoach(const Team& team, bool deep) const;

    std::vector<std::shared_ptr<Driver>> departingDrivers;
    int playerMoveCount = 0;
};

}  // namespace undercut
