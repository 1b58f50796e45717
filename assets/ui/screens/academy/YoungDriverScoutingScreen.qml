import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "YoungDriverScoutingScreen"; fields: ({ screenId: "Academy.Scouting.Title" }) }

    component Choice: CardToggle {
        default property alias content: stack.data
        property alias icon: glyph.name
        property alias textKey: heading.textKey
        property alias helpKey: help.textKey

        Layout.fillWidth: true
        Layout.fillHeight: true

        VStack {
            id: stack
            anchors.centerIn: parent
            width: parent.width - 64
            spacing: 12
            Icon { id: glyph; Layout.alignment: Qt.AlignHCenter; size: 96; color: Theme.text }
            Title { id: heading; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 28 }
            Paragraph { id: help; horizontalAlignment: Text.AlignHCenter; color: Theme.quietText }
        }
    }

    VStack {
        id: choicePanel
        anchors.fill: parent

        HStack {
            ToggleGroup {}

            Choice {
                id: scoutToggle
                Layout.preferredWidth: 2
                icon: "travel_explore"
                textKey: "Academy.Scouting.Send"
                helpKey: "Academy.Scouting.Send.Help"
                BigNumber { id: feeText; horizontalAlignment: Text.AlignHCenter }
                Badge { id: firstYearNote; Layout.alignment: Qt.AlignHCenter; color: Theme.positive; textColor: Theme.darkText; textKey: "Academy.Scouting.FirstYear" }
            }
            Choice { id: skipToggle; Layout.preferredWidth: 1; icon: "event_busy"; textKey: "Academy.Scouting.Skip"; helpKey: "Academy.Scouting.Skip.Help" }
        }
        AcademySteps { Layout.fillHeight: false }
    }

    HStack {
        id: pickingPanel
        anchors.fill: parent
        visible: false

        GridLayout {
            id: candidateCards
            columns: 3
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Repeater {
                model: 6
                ButtonBase {
                    id: button
                    objectName: "candidate" + index
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: Theme.cardRadius
                    color: Theme.card

                    Script { type: "ProspectSlot" }

                    ProspectCard { id: card; anchors.fill: parent; color: "transparent"; padding: Theme.gap; nameSize: 18; showsProgress: false }
                }
            }
        }
        CardColumn {
            Layout.preferredWidth: 264
            Layout.fillHeight: true
            padding: Theme.gap
            spacing: 12

            Title { textKey: "Academy.Scouting.Pick" }
            VStack {
                id: slotButtons
                Layout.fillHeight: false
                spacing: Theme.smallGap
                Repeater { model: 3; ProspectSlot { objectName: "place" + index; leastHeight: 64; emptyKey: "Academy.EmptyPlace"; icon: "close" } }
            }
            Spacer {}
            Repeater {
                model: ["Talent", "WorkEthic", "Character", "Charisma"]
                VStack {
                    spacing: 0
                    Caption { textKey: "Academy." + modelData; color: Theme.text }
                    Paragraph { textKey: "Academy.Help." + modelData; color: Theme.quietText; font.pixelSize: 13; lineHeight: 1 }
                }
            }
        }
    }
}
