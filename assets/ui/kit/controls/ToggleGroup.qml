import QtQuick
import Undercut

// Keeps at most one of the toggles inside its item on.
Script {
    property bool allowSwitchOff: false

    type: "ToggleGroup"
    fields: ({ allowSwitchOff: allowSwitchOff })
}
