import QtQuick
import QtQuick.Layouts
import Undercut

// The geometry viewer: the scenes on the left, the picture in the middle, and the open scene's objects, settings
// and log on the right. Drag empty space to orbit, a handle to move it; Q and E turn the chosen handle.
Rectangle {
    anchors.fill: parent
    color: "#15181d"

    Script { type: "GeometryViewer"; fields: ({ sceneRows: sceneList.contentItem, objectRows: objectList.contentItem, fieldRows: fieldList.contentItem }) }
    Component { id: sceneButtonPrefab; RowButton { implicitHeight: 30; Label { font.pixelSize: Theme.smallSize; Layout.fillWidth: true } } }
    Component {
        id: fieldPrefab
        HStack {
            Layout.fillWidth: true
            Label { Layout.preferredWidth: 130; font.pixelSize: Theme.smallSize; color: Theme.quietText; wrapMode: Text.Wrap; maximumLineCount: 2 }
            // Long enough for three numbers in their longest form, as in -1.23457e-05, and for a panel's cells.
            InputField { Layout.fillWidth: true; implicitHeight: 32; font.pixelSize: Theme.smallSize; maximumLength: 64 }
        }
    }

    Rectangle {
        id: sceneColumn
        width: 360  // The longest scene names whole, at the small size.
        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        color: Theme.bar

        VStack {
            anchors { fill: parent; margins: Theme.smallGap }
            Caption { text: "Scenes" }
            ScrollList { id: sceneList; Layout.fillWidth: true; Layout.fillHeight: true; spacing: 2 }
        }
    }

    Item {
        id: view
        anchors { top: parent.top; bottom: parent.bottom; left: sceneColumn.right; right: sidePanel.left }
        clip: true

        Label { id: sceneTitle; x: Theme.gap; y: Theme.gap; font.pixelSize: 18 }
    }

    Rectangle {
        id: sidePanel
        width: 380
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        color: Theme.bar

        VStack {
            anchors { fill: parent; margins: Theme.smallGap }
            Caption { text: "Objects" }
            ScrollList { id: objectList; Layout.fillWidth: true; Layout.preferredHeight: 150; spacing: 2 }
            Caption { text: "Settings" }
            ScrollList { id: fieldList; Layout.fillWidth: true; Layout.preferredHeight: 240; spacing: 2 }
            Caption { text: "Log" }
            ScrollList {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Paragraph { id: logText; Layout.fillWidth: true; font { family: "monospace"; pixelSize: Theme.smallSize } }
            }
        }
    }
}
