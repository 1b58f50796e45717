#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// The start lights. They follow the start's own timer, so that they wait whenever it does.
class SessionStartAnimation : public Behaviour {
public:
    /// Shows them for as long as the cars are held on the grid.
    void Refresh();
};

}  // namespace undercut
