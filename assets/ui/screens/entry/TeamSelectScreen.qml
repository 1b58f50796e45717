import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component DriverSummary: Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Script { type: "DriverSummaryWidget" }
        PortraitHolder { id: portrait; anchors { left: parent.left; leftMargin: Theme.smallGap; bottom: parent.bottom; bottomMargin: 1 } width: 168; height: 168 }
        VStack {
            anchors { left: portrait.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 4

            Title { id: nameText }
            Note { id: ageText }
            Caption { Layout.topMargin: Theme.smallGap; textKey: "TeamSelect.Ability" }
            Bar { id: ratingFill; color: Theme.positive }
            Caption { Layout.topMargin: 4; textKey: "TeamSelect.Potential" }
            Bar { id: potentialFill; color: Theme.link }
        }
    }

    Script { type: "TeamSelectScreen"; fields: ({ screenId: "TeamSelect.Title", drivers: [firstDriver, secondDriver] }) }
    HStack {
        anchors.fill: parent

        VStack {
            Layout.preferredWidth: 400
            Layout.fillWidth: false
            spacing: Theme.smallGap

            ToggleGroup {}
            Caption { Layout.rightMargin: Theme.gap; textKey: "TeamSelect.Strength"; horizontalAlignment: Text.AlignRight }
            ItemStack {
                id: teamToggles
                Layout.fillHeight: true
                row: CardToggle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Script { type: "TeamSelectToggle" }
                    HStack {
                        anchors { fill: parent; leftMargin: 12; rightMargin: Theme.gap }
                        spacing: 12

                        TeamLogo { id: logo; implicitWidth: 36; implicitHeight: 36 }
                        Strong { id: nameText }
                        Bar { id: ratingFill; Layout.preferredWidth: 104 }
                    }
                }
            }
        }
        VStack {
            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true

                CardTint { id: teamColour }
                VStack {
                    anchors { fill: parent; margins: Theme.margin }

                    HStack {
                        Layout.fillHeight: false

                        VStack {
                            spacing: 2
                            Caption { id: championshipText }
                            BigNumber { id: teamNameText }
                        }
                        TeamLogo { id: teamLogo; implicitWidth: 88; implicitHeight: 88 }
                    }
                    TintedTextureImage { id: liveryImage; Layout.fillWidth: true; Layout.fillHeight: true }
                }
            }
            HStack {
                Layout.preferredHeight: 184
                Layout.fillHeight: false

                DriverSummary { id: firstDriver }
                DriverSummary { id: secondDriver }
            }
        }
    }
}
