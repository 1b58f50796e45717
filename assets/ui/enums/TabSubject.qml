import QtQuick

// What a tab passes to its screen (BottomBarTab.h).
QtObject {
    enum Value {
        ScreenData, Driver, DriversCar, Staff, Nothing
    }
}
