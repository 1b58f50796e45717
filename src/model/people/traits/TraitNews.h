#pragma once

#include <functional>

namespace undercut {

/// Posts what has happened to the traits of the player's drivers since the last time. `onRead` runs when the last post
/// is closed, or at once when there is no news.
void PostTraitNews(std::function<void()> onRead);

}  // namespace undercut
