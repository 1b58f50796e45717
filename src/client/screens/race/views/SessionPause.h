#pragma once

namespace undercut {

/// Holds the session still while a screen or a panel covers the track, without lifting a pause that the player had
/// set.
class SessionPause {
public:
    void Begin();
    /// Does nothing unless `Begin` stopped the clock.
    void End();
    /// True from a `Begin` that stopped the clock until the `End` that lets it go again.
    bool WillResume() const { return resumeOnEnd; }

private:
    bool resumeOnEnd = false;
};

}  // namespace undercut
