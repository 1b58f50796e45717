#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Money.h"

namespace undercut {

class YoungDriver;

/// The player's decisions about the young-driver programme, from paying the scouts to the graduation.
namespace Academy {

Money GetScoutingFee();
/// Asks the player to confirm the fee, and then hands over that many candidates, which the pool keeps as `scouted`
/// until they are enrolled, so that a save or a quit loses none of what was paid for.
void RequestScouting(int count, std::function<void(std::vector<std::shared_ptr<YoungDriver>>)> onFound);
void Enrol(const std::vector<std::shared_ptr<YoungDriver>>& prospects);

/// The last prospect in the programme has to stay.
bool CanRelease(const YoungDriver& prospect);
/// Takes effect when the post that announces it is closed.
void Release(YoungDriver& prospect, std::function<void()> onReleased);

/// Every prospect becomes a free driver. The one that `chosen` has become, if any, is the pool's `graduate`.
void Graduate(const YoungDriver* chosen);

}  // namespace Academy

}  // namespace undercut
