import QtQuick

// What is drawn behind a screen (ScreenBase.h).
QtObject {
    enum Value {
        Plain, Own, MenuClip, Unused, Scene, TrackFlyby, TrackLive, TrackOrbit, SecondClip
    }
}
