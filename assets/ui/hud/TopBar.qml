import QtQuick
import QtQuick.Layouts
import Undercut

Item {
    id: root

    property int mode
    property bool overTrack
    readonly property bool hidden: mode === TopBarMode.Race && overTrack

    width: parent.width
    height: Theme.barHeight

    Script {
        type: "ButtonHudBar"
        fields: ({ continueLabel: continueButton.label, extraLabel: extraButton.label })
    }
    Script { type: "TutorialScreenWatcher"; fields: ({ hintToggle: hintSwitch }) }

    Rectangle {
        anchors.fill: parent
        color: Theme.bar
        visible: !root.hidden

        Blocker {}
        HStack {
            anchors { fill: parent; leftMargin: backButton.visible ? 14 : Theme.margin; rightMargin: Theme.margin }
            spacing: Theme.margin

            HStack {
                Layout.minimumWidth: implicitWidth // The title and the date are never cut; a message wraps instead.
                spacing: 10

                IconButton { id: backButton; icon: "arrow_back"; color: "transparent" }
                VStack {
                    spacing: 0

                    Title { id: titleText }
                    Label { id: dateText; color: Theme.quietText; font.pixelSize: 13 }
                }
            }
            // On screens with hints: turns them off, or on again.
            Rectangle {
                id: hintSwitch
                visible: false
                Layout.fillWidth: false
                implicitWidth: hintRow.implicitWidth + 2 * Theme.smallGap
                implicitHeight: 44
                radius: Theme.controlRadius
                color: Theme.raised
                Script { type: "TutorialToggleHint" }
                HStack {
                    id: hintRow
                    anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
                    spacing: 4
                    Caption { textKey: "Tutorial.Hints"; Layout.fillWidth: false }
                    Switch { id: hintToggle }
                }
            }
            HStack {
                id: messageObject
                Layout.fillHeight: true
                Layout.maximumWidth: 480
                spacing: Theme.smallGap
                visible: false

                Icon { name: "info"; size: 20; color: Theme.warning }
                Label {
                    id: messageText
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    color: Theme.warning
                    font.pixelSize: Theme.smallSize
                    Layout.maximumHeight: 54  // Three lines, as the hint switch beside it leaves little width.
                    wraps: true
                }
            }
            SessionInfoLabel { id: sessionObject; CurrentEventHeader { visible: !sessionObject.shown } }
            DevelopmentStatusPanel { id: workObject }
            HStack {
                id: moneyObject
                Layout.fillWidth: false
                spacing: Theme.margin

                Script { type: "FinanceSummaryLabels"; fields: ({ balanceText: balance.value }) }
                SeasonProgressLabel {}

                Stat { id: balance; textKey: "Hud.Balance"; spacing: 0; valueSize: 20 }
            }
            Button { id: extraButton; visible: false }
            PrimaryButton {
                id: continueButton
                label { horizontalAlignment: Text.AlignLeft; leftPadding: 12; rightPadding: 24 }

                Icon {
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                    name: "chevron_right"
                    color: continueButton.textColor
                }
            }
        }
    }
}
