import QtQuick

// Where the game stands, for the bars (HudModes.h).
QtObject {
    enum Value {
        None, Setup, Hub, Qualifying, BeforeRace, Race, AfterRace, OffSeason, Screen
    }
}
