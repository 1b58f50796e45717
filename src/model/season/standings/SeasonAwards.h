#pragma once

#include <vector>

#include "model/people/player/ChampionshipComparison.h"
#include "model/season/finance/Transaction.h"

namespace undercut {

/// A championship's driver and team of the season: those who finished furthest above expectations.
struct SeasonAwardsData {
    static SeasonAwardsData Of(Championship& championship);

    /// Adds the awards that the player's side has won to the player's record.
    void CountForPlayer() const;
    std::vector<Transaction> GetPlayerPayments() const;

    BestPerformer<Driver> driver;
    BestPerformer<Team> team;
    Money prize = 0;  // For each.
};

/// The titles that the player's side holds in the standings as they are.
struct PlayerTitles {
    static PlayerTitles Find();

    void AddToCareer() const;
    bool Any() const { return drivers || teams; }
    /// Each title counts once: a season that brings both counts two.
    int Count() const { return static_cast<int>(drivers) + static_cast<int>(teams); }
    /// Only the teams' title earns it.
    bool EarnPromotion() const;

    bool drivers = false;
    bool teams = false;
};

}  // namespace undercut
