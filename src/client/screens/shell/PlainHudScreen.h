#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

/// Nothing but the two bars with their back button, over whatever lies behind the screens.
class PlainHudScreen : public ScreenBase {
public:
    void Show() override;
};

}  // namespace undercut
