#pragma once

#include <stdexcept>

namespace undercut {

class Game;

/// The rules that hold between the parts of a game, which no one class can check as it reads itself.
///
/// A saved game whose every number is in range may still break them: a weekend whose sessions were changed, a team
/// that lost its link from the transfers, a driver seated in two teams. Such a game would stall or play on half
/// updated, so a load checks them before the game is completed, and treats a file that breaks one as damaged.
namespace GameInvariants {

/// Names the rule and where it is broken.
class Broken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `Broken`.
void Check(const Game& game);

}  // namespace GameInvariants

}  // namespace undercut
