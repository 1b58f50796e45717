import QtQuick
import QtQuick.Layouts
import Undercut

// Its children in a scrolling column, row or grid, with a scroll bar and a text for when there are none.
Item {
    id: root

    default property alias rows: content.data
    property alias contentItem: content
    property alias emptyKey: emptyState.textKey
    property alias emptyIcon: emptyState.icon
    property bool horizontal: false
    property bool wheelScrolls: true  // Off where a script turns the wheel into its own steps.
    property int columns: 1
    property int spacing: 4
    property real elasticity: 0.1  // Seconds to spring back from past an end; the first value, kept by the script.
    property bool keepsBarRoom: false  // For rows under column headings, which stay put as the bar comes and goes.

    readonly property real viewLength: horizontal ? width : height
    readonly property real contentLength: horizontal ? content.implicitWidth : content.implicitHeight
    readonly property real range: Math.max(0, contentLength - viewLength)
    readonly property real offset: horizontal ? view.contentX : view.contentY
    readonly property real position: range > 0 ? 1 - Math.max(0, Math.min(1, offset / range)) : 1
    readonly property int barRoom: range > 0 || keepsBarRoom ? 12 : 0

    function scrollToOffset(wanted) {
        view.cancelFlick()
        view[horizontal ? "contentX" : "contentY"] = Math.max(0, Math.min(range, wanted))
    }
    function scrollToPosition(wanted) {
        scrollToOffset((1 - wanted) * range)
    }
    // Places the item at that share of the first alignedLength of the view (all of it for 0).
    function scrollToItem(item, shareOfView, alignedLength) {
        const box = item.mapToItem(content, 0, 0, item.width, item.height)
        const room = alignedLength > 0 ? alignedLength : viewLength
        scrollToOffset((horizontal ? box.x : box.y) - shareOfView * (room - (horizontal ? box.width : box.height)))
    }

    Layout.fillWidth: Layout.preferredWidth < 0
    Layout.fillHeight: Layout.preferredHeight < 0
    onPositionChanged: script.send("move", position)

    Script { id: script; type: "ScrollView"; fields: ({ elasticity: root.elasticity }) }
    Flickable {
        id: view
        anchors.fill: parent
        contentWidth: root.horizontal ? root.contentLength : width
        contentHeight: root.horizontal ? height : root.contentLength
        flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: root.elasticity > 0 ? Flickable.DragOverBounds : Flickable.StopAtBounds
        rebound: Transition {
            NumberAnimation { properties: "x,y"; duration: root.elasticity * 1000; easing.type: Easing.OutCubic }
        }
        interactive: root.range > 0
        clip: root.range > 0
        pixelAligned: true

        MouseArea {
            anchors.fill: parent
            enabled: root.range > 0 && root.wheelScrolls
            acceptedButtons: Qt.NoButton
            onWheel: wheel => root.scrollToOffset(root.offset - (wheel.angleDelta.y || wheel.angleDelta.x) * 0.8)
        }
        GridLayout {
            id: content
            width: root.horizontal ? implicitWidth : root.width - root.barRoom
            height: root.horizontal ? root.height - root.barRoom : implicitHeight
            columns: root.horizontal ? -1 : root.columns
            rowSpacing: root.spacing
            columnSpacing: root.spacing
        }
    }
    MouseArea {
        id: bar

        readonly property real thumbLength: Math.max(32, root.viewLength * root.viewLength / Math.max(1, root.contentLength))
        readonly property real travel: root.viewLength - thumbLength
        property real grip

        x: root.horizontal ? 0 : root.width - width
        y: root.horizontal ? root.height - height : 0
        width: root.horizontal ? root.width : root.barRoom
        height: root.horizontal ? root.barRoom : root.height
        hoverEnabled: true
        preventStealing: true
        onPressed: mouse => {
            const along = root.horizontal ? mouse.x : mouse.y
            const inThumb = along - (1 - root.position) * travel
            grip = inThumb >= 0 && inThumb <= thumbLength ? inThumb : thumbLength / 2
            root.scrollToOffset((along - grip) / travel * root.range)
        }
        onPositionChanged: mouse => {
            if (pressed) root.scrollToOffset(((root.horizontal ? mouse.x : mouse.y) - grip) / travel * root.range)
        }

        Rectangle {
            x: root.horizontal ? (1 - root.position) * bar.travel : 6
            y: root.horizontal ? 6 : (1 - root.position) * bar.travel
            width: root.horizontal ? bar.thumbLength : 6
            height: root.horizontal ? 6 : bar.thumbLength
            visible: root.range > 0
            radius: 3
            color: Theme.withAlpha(Theme.quietText, bar.containsMouse || bar.pressed ? 0.8 : 0.35)
        }
    }
    EmptyState { id: emptyState; visible: textKey !== "" && root.contentLength === 0 }
}
