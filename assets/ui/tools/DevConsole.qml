import QtQuick
import QtQuick.Layouts
import Undercut

// The developer console, behind the back-quote key.
Item {
    anchors.fill: parent
    z: Layer.Console

    Script { type: "BuiltInCommands" }
    Script { id: view; type: "DevConsoleView" }
    Script { type: "DevConsole"; fields: ({ hideOnEscape: true }) }

    Rectangle {
        id: logPanel
        width: parent.width
        height: 360
        color: Theme.glass
        visible: false

        Blocker {}
        VStack {
            anchors { fill: parent; margins: Theme.gap }

            ScrollList {
                id: scroller
                wheelScrolls: false

                Paragraph { id: logText; font { family: "monospace"; pixelSize: Theme.smallSize } }
            }
            HStack {
                InputField { id: inputField; maximumLength: 200 }
                Label { Layout.preferredWidth: 64; color: Theme.quietText; Script { type: "FrameRateLabel" } }
                IconButton { icon: "delete_sweep"; onClicked: view.send("Clear") }
                IconButton { icon: "close"; onClicked: view.send("Hide") }
            }
        }
    }
}
