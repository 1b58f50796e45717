import QtQuick

// What is drawn over what.
QtObject {
    enum Value {
        Screens = 0, Hud = 100, Tutorial = 150, Popups = 200, TutorialOverPopups = 250, Banner = 280, Fade = 300,
        Console = 400
    }
}
