#pragma once

namespace undercut {

enum class TopBarMode {
    Hidden = 0,
    Bare = 1,
    Standard = 2,  ///< Set-up screens and the weekend between its sessions.
    Hub = 3,
    Race = 4,
    Plain = 5,
    Editing = 6,
    SeasonEnd = 7,
};

/// What the top bar is in its race mode.
enum class TopBarToggle {
    TrackView = 0,  ///< Out of sight: the race screen has its own header.
    Panel = 1,      ///< The usual bar, over a screen that covers the track.
};

enum class BottomBarMode {
    Hidden = 0,
    Bare = 1,
    Setup = 2,
    Hub = 3,
    Weekend = 4,
    Race = 5,  ///< Only the menu button, in the window's top right corner.
    Editing = 6,
    Ceremony = 7,  ///< No tabs, so that the player stays with the sequence.
};

/// Which tabs the bottom bar shows; HudTabs.qml lists them.
enum class TabSet {
    None = 0,
    Home = 1,
    Drivers = 2,
    Cars = 3,
    Staff = 4,
    Season = 5,
    Business = 6,
    RaceViews = 7,
    CarsWithReview = 10,  ///< Stands in for `Cars` while the mid-season review is open.
    Objects = 11,         ///< The screen's own panels.
};

/// Where the game stands, as far as the bars care.
enum class HudContext {
    None = 0,
    Setup = 1,
    Hub = 2,
    Qualifying = 3,
    BeforeRace = 4,
    Race = 5,
    AfterRace = 6,
    OffSeason = 7,
    Screen = 8,  ///< The current screen has a context of its own.
};

}  // namespace undercut
