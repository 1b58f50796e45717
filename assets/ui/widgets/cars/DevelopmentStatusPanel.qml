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

            HStack {
                spacing: 4

                Icon { name: job.sign; size: 16; color: job.tint }
                Strong { id: nameText; font.pixelSize: Theme.captionSize }
                Note { id: percentText; Layout.fillWidth: false; font.pixelSize: Theme.captionSize }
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
