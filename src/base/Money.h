#pragma once

#include <cstdint>

namespace undercut {

/// Whole units of the game's currency; negative for a cost or a debt.
using Money = std::int64_t;

/// No amount in a saved game lies beyond this either way: far more than any career makes, and far enough from the
/// ends of the type that sums of such amounts cannot wrap.
constexpr Money kMoneyLimit = 1'000'000'000'000'000;

}  // namespace undercut
