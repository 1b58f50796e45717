#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class SessionStartAnimation;

/// A running session: the track, with everything that the player needs laid over it.
class RaceScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void Hide() override;
    bool DismissOverlay() override;

protected:
    void Update() override;

private:
    void ShowStartCamera();

    Ref<SessionStartAnimation> startWidget;
    Ref<GameObject> pausedIndicator;
    bool startCameraPending = false;  // Shown before the start, whose camera then follows the speed chosen.
};

}  // namespace undercut
