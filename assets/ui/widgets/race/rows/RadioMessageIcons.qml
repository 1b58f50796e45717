import QtQuick
import QtQuick.Layouts
import Undercut

Item {
    id: root

    z: panel.visible ? 1 : 0  // An open panel covers the other popups' buttons on its row.

    property real panelLeftmost: 0

    component Answer: Segment {
        Layout.preferredWidth: 1
    }

    anchors.fill: parent

    Script { type: "RadioMessageIcons"; fields: ({ openerButton: radioButton, dismissButtons: [] }) }

    ButtonBase {
        id: radioButton

        x: parent.width - width
        y: -height - Theme.smallGap
        width: 168
        radius: height / 2
        color: Theme.lightRow
        visible: false

        AppearAnimator {}
        Icon { id: kindIcon; x: 14; y: 11; size: 22; color: Theme.darkText }
        Strong { x: 44; width: 112; height: parent.height; textKey: "Race.Radio.Title"; color: Theme.darkText; font.pixelSize: Theme.smallSize }
        Rectangle { x: parent.width - 14; width: 14; height: 14; radius: 7; color: Theme.negative }
    }
    RowPopupPanel {
        id: panel

        leftmost: root.panelLeftmost
        width: 480  // Room for a name of a usual length beside the longest title and status, in Russian.

        HStack {
            spacing: Theme.smallGap

            Icon { name: "headset_mic"; size: 18; color: Theme.accent }
            Caption { Layout.fillWidth: false; textKey: "Race.Radio.Title" }
            // A long name gives way, so that the title and what the car is doing stay whole beside it.
            Caption { id: speakerText; color: Theme.accent }
            Caption { id: headerText; Layout.fillWidth: false; horizontalAlignment: Text.AlignRight }
        }
        Paragraph { id: messageText; Layout.bottomMargin: 4; font { pixelSize: 18; weight: Font.DemiBold } }
        HStack {
            spacing: Theme.smallGap

            Segmented {
                id: actionPanel

                Layout.fillWidth: true

                Script { type: "DriverActionPanel"; fields: ({ actions: [pit, stayOut, callIn, sendOut, carryOn] }) }

                Answer { id: carryOn; textKey: "Race.Radio.CarryOn" }
                Answer { id: pit; textKey: "Race.Control.Pit" }
                Answer { id: stayOut; textKey: "Race.Radio.CallOff" }
                Answer { id: callIn; textKey: "Race.Control.CallIn" }
                Answer { id: sendOut; textKey: "Race.Control.SendOut" }
            }
            PrimaryButton { id: replyButton; implicitWidth: 112; textKey: "Race.Radio.Reply" }
        }
    }
}
