#pragma once

namespace undercut {

/// What the session asks of the view of its track. It is reached through Service, and there is none without a window.
class TrackScene {
public:
    virtual ~TrackScene() = default;

    /// The session has a new venue, not yet visible.
    virtual void OnTrackBound() = 0;
    /// The layout has been chosen and the teams have their garages.
    virtual void OnTrackSetUp() = 0;
    /// The venue is about to be released.
    virtual void OnTrackUnloading() = 0;
    virtual void SetTrackVisible(bool visible) = 0;
};

}  // namespace undercut
