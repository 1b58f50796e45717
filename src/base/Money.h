#pragma once

#include <cstdint>

namespace undercut {

/// Whole units of the game's currency; negative for a cost or a debt.
using Money = std::int64_t;

}  // namespace undercut
