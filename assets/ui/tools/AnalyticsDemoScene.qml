import QtQuick
import Undercut

// A button for each type of analytics hit.
Item {
    anchors.fill: parent
    z: Layer.Console  // Over the screen or tool that it is opened beside.

    Script { id: logic; type: "AnalyticsDemo" }

    Grid {
        x: 10
        y: 10
        rows: 4
        flow: Grid.TopToBottom
        rowSpacing: 10
        columnSpacing: 30

        Repeater {
            model: ["PageView", "Event", "Transaction", "Item", "Social", "Exception", "Timing", "ScreenView"]

            Button { width: 150; height: 50; text: modelData; onClicked: logic.send(modelData) }
        }
    }
}
