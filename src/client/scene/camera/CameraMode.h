#pragma once

namespace undercut {

/// What a screen wants to see behind it.
enum class ViewKind {
    Flyby = 0,  // A slow tour of the venue.
    Orbit = 1,  // The whole circuit, which the player can turn.
    Live = 2,   // The session, with the cars' markers.
};

/// Which rig drives the race camera.
enum class CameraMode {
    Angle = 0,
    Follow = 1,    // Close to the followed car.
    Overview = 2,  // Far enough out to watch at the fastest game speed.
    Orbit = 3,
    Trailing = 4,
    Flyby = 5,
    None = 6,
};

}  // namespace undercut
