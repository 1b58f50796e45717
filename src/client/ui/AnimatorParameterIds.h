#pragma once

#include <string_view>

namespace undercut {

/// The names of the triggers, flags and states that behaviours and scene files share.
namespace AnimatorParameterIds {

inline constexpr std::string_view kOpen = "Open";      // A popup's flag.
inline constexpr std::string_view kClosed = "Closed";  // The state that follows when that is lowered.

}  // namespace AnimatorParameterIds

}  // namespace undercut
