#pragma once

#include "client/ui/GameBehaviour.h"
#include "client/ui/hud/HudModes.h"
#include "engine/scene/Value.h"

namespace undercut {

/// A bar of the HUD. Its mode says whether it shows at all, and reaches its scene as the property `mode`.
template <class Mode>
class HudBar : public GameBehaviour {
public:
    void SetMode(Mode newMode) {
        mode = newMode;
        SetProperty("mode", mode);
        SetActive(mode != Mode::Hidden);
        EnterMode();
    }
    Mode get_Mode() const { return mode; }

protected:
    virtual void EnterMode() = 0;

    Mode mode = Mode::Hidden;
};

}  // namespace undercut
