#pragma once

#include "client/ui/hud/SessionPause.h"
#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

/// A screen that is looked at in the middle of a session: it pauses the session, and leads back to the track.
class RaceViewScreen : public ScreenBase {
public:
    void Show() override;
    void Hide() override;
    bool ReturnFalseHook() override;

protected:
    /// False before the session, and on the screens that follow it.
    static bool IsAtTrack();

private:
    static void ReturnToTrack();

    SessionPause pause;
};

}  // namespace undercut
