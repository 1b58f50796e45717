import QtQuick

// The game's own pages that the menus link to (Settings.h).
QtObject {
    enum Value {
        Site, Community, News
    }
}
