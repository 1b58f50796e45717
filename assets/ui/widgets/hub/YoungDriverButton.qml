import QtQuick
import QtQuick.Layouts
import Undercut

// Leads to the academy's prospects, and says that there are none yet.
ButtonBase {
    Layout.fillWidth: true
    Layout.maximumWidth: implicitWidth
    implicitWidth: face.implicitWidth + 2 * 12
    color: "#40000000"
    disabledOpacity: 0.7

    Script { type: "YoungDriverButton" }
    Script { type: "ScreenLinkButton"; fields: ({ screenName: "YoungDriverListScreen" }) }

    HStack {
        id: face
        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        spacing: Theme.smallGap
        Icon { name: "school"; size: 22 }
        VStack {
            spacing: 0
            Strong { textKey: "Hub.Prospects"; font.pixelSize: Theme.smallSize }
            Note { id: emptyText; textKey: "Hub.Prospects.None"; font.pixelSize: Theme.captionSize }
        }
    }
}
