#pragma once

namespace undercut {

/// Holds the game still while a screen, a panel or the game menu covers it, without lifting a pause that the player
/// had set, nor, when it lets go, one that something else took meanwhile.
class SessionPause {
public:
    void Begin();
    /// Does nothing unless `Begin` stopped the clock. Returns whether the clock runs again.
    bool End();
    /// True from a `Begin` that stopped the clock until the `End` that lets it go again.
    bool WillResume() const { return resumeOnEnd; }

private:
    bool resumeOnEnd = false;
};

}  // namespace undercut
