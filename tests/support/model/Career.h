#pragma once

#include <cstdint>
#include <string>

#include "model/game/Game.h"

/// Runs a career on the model alone, taking the steps that the game's screens would take.
namespace undercut::Career {

/// A new game at the start of its first season, with the player in the default team of the lowest tier.
Game& Start(std::uint32_t seed = 1, GameKind kind = GameKind::Career);
/// The same with the player in another team: ids 1 to 10 race in the top tier and 11 to 20 in the middle one.
Game& StartWithTeam(int teamId, std::uint32_t seed = 1, GameKind kind = GameKind::Career);

/// Moves on to the player's next race, simulates it and the other series, and settles the weekend.
void PlayWeekend();
/// Plays the remaining weekends of every series and runs the season-end pass.
void FinishSeason();
/// After `FinishSeason`: the driver market, the new cars and the start of the next season.
void PlayOffSeason();

/// The current game as a saved game holds it.
std::string Save();
/// Replaces the current game, so every reference into the old one is void.
Game& Load(const std::string& saved);

}  // namespace undercut::Career
