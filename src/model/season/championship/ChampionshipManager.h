#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/ModelObject.h"
#include "model/season/championship/ChampionshipDefinition.h"

namespace undercut {

class Championship;

/// Holds the three championships and takes them through the yearly cycle together.
class ChampionshipManager : public ModelObject {
public:
    ChampionshipManager();
    ~ChampionshipManager() override;

    void CreateChampionships();
    /// Builds the calendars, creates the teams and invents the past seasons.
    void InitialiseNewGame();
    void OnLoaded();

    /// Null when there is no such championship.
    Championship* GetChampionshipByTier(int tier) const;
    Championship* GetChampionshipById(int id) const;
    /// Whether a championship other than the player's also races this week.
    bool HasPendingOtherChampionship() const;
    /// Those other than the player's whose last event was less than three days ago.
    std::vector<Championship*> GetOthersThatJustRaced() const;

    // The yearly cycle, in its order.
    void StartNewSeason();
    /// The event-end pass of every championship, once after each of the player's weekends.
    void ProcessEventEnd();
    void EndSeason();
    /// Swaps the player's team with the last team of the tier above.
    void PromotePlayerTeam();
    /// Promotes the player's team, pays it the new series' welcome, and goes on once that has been announced.
    void AcceptPromotion(std::function<void()> continuation);
    void UpdateTierTarget();
    /// Rebuilds every ranking.
    void RunSubsystems();
    /// Rebuilds the car and part rankings, leaving the staff ranking as it was drawn.
    void RebuildRankings();
    /// Returns whether a seat of the player's team changed; if none did, the off-season goes straight on.
    bool ProcessDriverTransfers();
    void RebaseAllPartLevels();
    void RedateAllCalendars();

    void Serialise(Archive& archive) override;

    int tierTarget = kLowestTier;  // The next tier that the player has yet to race in.
    bool tierReached = false;
    std::vector<std::unique_ptr<Championship>> championships;  // By tier.
};

}  // namespace undercut
