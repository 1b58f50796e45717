import QtQuick

// The modes of the bottom bar (HudModes.h).
QtObject {
    enum Value {
        Hidden, Bare, Setup, Hub, Weekend, Race, Editing, Ceremony
    }
}
