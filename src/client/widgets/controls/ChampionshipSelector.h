#pragma once

#include <functional>

#include "client/widgets/controls/OptionSelector.h"

namespace undercut {

class Championship;

/// Makes an option selector page through the three championships.
namespace ChampionshipSelector {

void Bind(OptionSelector& selector, const Championship& first, std::function<void()> onChanged);
Championship& GetSelected(const OptionSelector& selector);

}  // namespace ChampionshipSelector

}  // namespace undercut
