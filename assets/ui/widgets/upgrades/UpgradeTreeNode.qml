import QtQuick
import QtQuick.Layouts
import Undercut

// An upgrade at a place in its tier's grid, with the line that comes to it from the upgrade that it needs.
CardToggle {
    id: root

    enum Status { Locked, Available, InProgress, Completed }

    property int upgrade
    property int column
    property int row: 1
    property Item from: null

    property int status
    property color tint
    property bool highlighted
    property real barFill
    property real lineFill

    readonly property int gap: 24
    readonly property bool built: status === UpgradeTreeNode.Completed

    // One of the three straight pieces of the line.
    component Stretch: Rectangle {
        property Item source
        property real litFrom

        z: -1
        visible: source !== null
        color: !source || source.lineFill <= litFrom ? "#39435c" : source.built ? Qt.lighter(source.tint, 1.4) : Theme.quietText
    }

    objectName: "upgrade" + upgrade
    x: column * (width + gap)
    y: row * (height + 6)
    width: (parent.width + gap) / 5 - gap
    height: (parent.height + 6) / parent.rows - 6
    radius: Theme.controlRadius
    color: status === UpgradeTreeNode.Locked ? Theme.background : Theme.raised

    Script { type: "UpgradeTreeNode"; fields: ({ itemKey: root.upgrade }) }

    Stretch { id: outOfParent; source: root.from; x: -root.gap; y: (root.from ? root.from.y - root.y : 0) + root.height / 2 - 1; width: root.gap / 2; height: 2 }
    Stretch { source: root.from; litFrom: 0.3; x: -root.gap / 2 - 1; y: Math.min(outOfParent.y, intoNode.y); width: 2; height: Math.abs(outOfParent.y - intoNode.y) + 2 }
    Stretch { id: intoNode; source: root.from; litFrom: 0.6; x: -root.gap / 2; y: root.height / 2 - 1; width: root.gap / 2; height: 2 }

    Rectangle {
        x: 2
        y: 2
        width: (parent.width - 4) * root.barFill
        height: parent.height - 4
        radius: root.radius - 2
        color: Theme.withAlpha(root.tint, root.built ? 1 : 0.3)
    }
    Rectangle {
        anchors { fill: parent; margins: -5 }
        visible: root.highlighted && root.checked
        radius: root.radius + 4
        color: "transparent"
        border { width: 3; color: Theme.withAlpha(Theme.accent, 0.45) }
    }
    HStack {
        anchors { fill: parent; margins: 6; leftMargin: 10; rightMargin: 8 }
        spacing: Theme.smallGap

        Icon {
            name: ["lock", "add_circle", "construction", "check_circle"][root.status]
            size: 20
            color: [Theme.quietText, Theme.text, Theme.warning, Theme.text][root.status]
        }
        Strong {
            id: nameText

            Layout.fillHeight: true
            Layout.preferredHeight: 1
            wraps: true
            font.pixelSize: Theme.smallSize
            color: root.status === UpgradeTreeNode.Locked ? Theme.quietText : Theme.text
        }
    }
}
