import QtQuick
import QtQuick.Layouts
import Undercut

Item {
    id: root

    property int mode
    property bool overTrack
    readonly property bool hidden: mode === TopBarMode.Race && overTrack
    // The room the bar leaves for a message beside everything else it shows but the next round's line.
    readonly property real messageRoom: {
        const row = messageObject.parent
        let room = row.width
        let shown = 0
        for (let i = 0; i < row.children.length; ++i) {
            const item = row.children[i]
            if (!item.visible || item === messageObject) continue
            room -= item === moneyObject ? balance.implicitWidth : item.implicitWidth
            ++shown
        }
        return room - shown * row.spacing
    }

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

                IconButton {
                    id: backButton
                    icon: "arrow_back"
                    color: "transparent"
                    // As with the continue button, the second click of a double click would be the screen it led back
                    // to going back in its turn.
                    repeatsOnDoubleClick: false
                }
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
                Layout.minimumWidth: 200  // Room for the longest message in three lines.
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
                SeasonProgressLabel {
                    id: nextRound

                    // Gives way to a message that would otherwise be squeezed out of the bar, and to the continue button
                    // when a long language and the work under way leave the bar no room for it. It folds up rather than
                    // hides, so that it still follows the screens while it is out of sight.
                    readonly property bool givesWay: root.messageRoom - implicitWidth - moneyObject.spacing < (messageObject.visible ? messageObject.Layout.minimumWidth : 0)

                    Layout.maximumWidth: givesWay ? 0 : Number.POSITIVE_INFINITY
                    opacity: givesWay ? 0 : 1
                }

                Stat { id: balance; textKey: "Hud.Balance"; spacing: 0; valueSize: 20 }
            }
            Button { id: extraButton; visible: false }
            PrimaryButton {
                id: continueButton
                label { horizontalAlignment: Text.AlignLeft; leftPadding: 12; rightPadding: 24 }
                // The second click of a double click is no second press: the screen that the first one led to
                // would take it as its own, and move the game on.
                repeatsOnDoubleClick: false

                Icon {
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                    name: "chevron_right"
                    color: continueButton.textColor
                }
            }
        }
    }
}
