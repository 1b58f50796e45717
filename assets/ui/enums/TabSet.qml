import QtQuick

// The bottom bar's sets of tabs (HudModes.h).
QtObject {
    enum Value {
        None = 0, Home = 1, Drivers = 2, Cars = 3, Staff = 4, Season = 5, Business = 6, RaceViews = 7, CarsWithReview = 10
    }
}
