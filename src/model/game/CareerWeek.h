#pragma once

#include <functional>

/// What happens to a career as one of its weeks comes to an end.
namespace undercut::CareerWeek {

/// Runs once the date has moved on by a week without a race.
void EndQuietWeek();
/// Runs once the date has moved on to the race weekend, so that a deal that has run out pays for no further weekend.
void ReachRaceDay();
/// Moves the date from a finished race weekend to its Sunday. Halfway through the season it also posts about next
/// year's car, and `onMidSeasonRead` runs when the player has read that.
void EndRaceWeek(std::function<void()> onMidSeasonRead = {});

}  // namespace undercut::CareerWeek
