import QtQuick
import Undercut

// Leaves the whole window to the bars and to what lies behind the screens.
ScreenFrame {
    Script { type: "PlainHudScreen"; fields: ({ excludeFromHistory: true }) }
}
