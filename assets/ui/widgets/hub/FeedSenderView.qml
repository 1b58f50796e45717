import QtQuick
import QtQuick.Layouts
import Undercut

// Who a post is from. Further children go under the name.
HStack {
    id: root

    default property alias content: texts.data
    property int pictureSize: 96
    readonly property bool compact: pictureSize < 72

    Layout.fillHeight: false
    spacing: compact ? 12 : Theme.gap

    Script { type: "FeedSenderView"; fields: ({ kindText: kindGraphic.label }) }

    Rectangle {
        implicitWidth: root.pictureSize
        implicitHeight: root.pictureSize
        radius: Theme.controlRadius
        color: portrait.visible ? Theme.withAlpha(kindGraphic.color, 0.25) : "transparent"

        PortraitHolder { id: portrait; anchors { fill: parent; topMargin: 2 } showHelmet: false }
        MediaSourceIcon { id: mediaIcon; anchors.fill: parent }
        Picture { id: logoImage; anchors.fill: parent }
    }
    VStack {
        id: texts
        spacing: root.compact ? 2 : 6
        GridLayout {
            columns: root.compact ? 2 : 1
            rowSpacing: 4
            columnSpacing: Theme.smallGap
            Title { id: nameText; wraps: true; font.pixelSize: root.compact ? Theme.textSize : Theme.titleSize }  // Some names are long.
            Note { id: handleText; visible: !root.compact }
            Badge { id: kindGraphic; implicitWidth: label.implicitWidth + 20; textColor: Theme.darkText }
        }
    }
}
