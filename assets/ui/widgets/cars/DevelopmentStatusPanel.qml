import QtQuick
import QtQuick.Layouts
import Undercut

// The designs and the upgrades that are under way, small enough for the top bar.
HStack {
    component JobView: Item {
        id: job

        property color tint
        property string sign

        // Wider only for a name that would not fit beside its figure.
        implicitWidth: Math.min(176, Math.max(136, Math.ceil(nameText.implicitWidth + percentText.implicitWidth) + 48))
        implicitHeight: Theme.controlHeight

        Script { type: "DevelopmentStatusItem" }

        VStack {
            anchors { fill: parent; margins: 8; leftMargin: 10; rightMargin: 10 }
            spacing: 4

            // Anchored rather than laid out: a row layout kept the figure at the width it had before its first
            // text, so a long name beside it took the whole row and the figure spilled out of the pill.
            Item {
                Layout.fillWidth: true
                implicitHeight: signIcon.implicitHeight

                Icon { id: signIcon; anchors.verticalCenter: parent.verticalCenter; name: job.sign; size: 16; color: job.tint }
                Strong {
                    id: nameText
                    anchors { left: signIcon.right; right: percentText.left; margins: 4; verticalCenter: parent.verticalCenter }
                    font.pixelSize: Theme.captionSize
                }
                Note { id: percentText; anchors { right: parent.right; verticalCenter: parent.verticalCenter } font.pixelSize: Theme.captionSize }
            }
            Bar { id: progressBar; implicitHeight: 4; color: job.tint }
        }
    }
    component JobList: ButtonBase {
        id: list

        property string sign

        implicitWidth: summaryItem.implicitWidth
        color: Theme.card
        disabledOpacity: 1
        visible: false

        Script { type: "DevelopmentStatusList" }

        JobView { id: summaryItem; sign: list.sign }
        Badge { id: moreMarker; x: parent.width - 14; y: -6; text: "+"; color: Theme.raised }
        Card { anchors.fill: expandedList; visible: expandedList.visible }
        ItemStack { id: expandedList; y: parent.height + 4; visible: false; row: JobView { sign: list.sign } }
    }

    Layout.fillWidth: false
    spacing: Theme.smallGap

    Script { type: "DevelopmentStatusPanel" }

    JobList { id: designList; sign: "architecture" }
    JobList { id: upgradeList; sign: "factory" }
}
