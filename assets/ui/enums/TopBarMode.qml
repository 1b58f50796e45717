import QtQuick

// The modes of the top bar (HudModes.h).
QtObject {
    enum Value {
        Hidden, Bare, Standard, Hub, Race, Plain, Editing, SeasonEnd
    }
}
