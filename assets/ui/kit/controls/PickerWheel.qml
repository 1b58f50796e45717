import QtQuick
import QtQuick.Layouts
import Undercut

// A column of entries that is dragged, scrolled or clicked until one rests in the middle.
MouseArea {
    id: root

    property string itemType // The behaviour that writes the rows, if the wheel is not given its texts.
    property int count
    property real offset // The index that is in the middle; between two while it turns.
    readonly property int centre: Math.round(offset)
    readonly property int rowCount: 7
    readonly property int rowHeight: Theme.rowHeight

    property real grabbedOffset
    property real grabbedY
    property real lastStep
    property bool dragged

    function clamped(index) {
        return Math.max(0, Math.min(count - 1, index))
    }
    function jumpTo(index) {
        settling.stop()
        offset = index
    }
    function turnTo(index) {
        settling.stop()
        settling.to = clamped(Math.round(index))
        settling.start()
    }

    Layout.fillWidth: Layout.preferredWidth < 0
    implicitWidth: 160
    implicitHeight: 5 * rowHeight
    clip: true
    preventStealing: true
    cursorShape: Qt.PointingHandCursor
    onCentreChanged: script.send("turn", centre)
    onWheel: wheel => turnTo((settling.running ? settling.to : centre) - Math.sign(wheel.angleDelta.y))
    onPressed: mouse => {
        settling.stop()
        grabbedOffset = offset
        grabbedY = mouse.y
        dragged = false
    }
    onPositionChanged: mouse => {
        dragged = dragged || Math.abs(mouse.y - grabbedY) > 6
        if (!dragged)
            return
        const next = clamped(grabbedOffset + (grabbedY - mouse.y) / rowHeight)
        lastStep = next - offset
        offset = next
    }
    onReleased: mouse => turnTo(offset + (dragged ? lastStep * 4 : (mouse.y - height / 2) / rowHeight))

    Script { id: script; type: "PickerWheel" }
    NumberAnimation { id: settling; target: root; property: "offset"; duration: Theme.quick; easing.type: Easing.OutCubic }
    Rectangle { anchors.centerIn: parent; width: root.width; height: root.rowHeight; radius: Theme.controlRadius; color: Theme.raised }
    Item {
        id: rows
        anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }

        Repeater {
            model: root.rowCount
            Strong {
                readonly property real distance: index - (root.rowCount - 1) / 2 + root.centre - root.offset

                y: (root.height - height) / 2 + distance * root.rowHeight
                width: rows.width
                height: root.rowHeight
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 18
                opacity: Math.max(0, 1 - Math.sqrt(Math.abs(distance)) * 0.55)

                Script { type: root.itemType }
            }
        }
    }
}
