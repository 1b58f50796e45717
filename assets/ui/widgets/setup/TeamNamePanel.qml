import QtQuick
import QtQuick.Layouts
import Undercut

EditorPanel {
    property alias nameInput: teamNameInput
    property alias choice: identityChoice
    property alias defaultToggle: defaultIdentityToggle
    property alias customToggle: customIdentityToggle

    Script {
        type: "TeamNamePanel"
        fields: ({ teamNameField: teamNameInput, shortNameField: shortNameInput, badgeToggles: badgeGrid, badges: badgeGrid })
    }

    Segmented {
        id: identityChoice
        Layout.fillWidth: true

        Segment { id: defaultIdentityToggle; textKey: "TeamEditor.Original"; Layout.preferredWidth: 1 }
        Segment { id: customIdentityToggle; textKey: "TeamEditor.Custom"; Layout.preferredWidth: 1 }
    }
    Item {
        id: ownIdentityNotice
        Layout.fillWidth: true
        Layout.fillHeight: true

        EmptyState { textKey: "TeamEditor.Original.Hint"; icon: "verified" }
    }
    VStack {
        id: customIdentity

        HStack {
            FormField {
                Layout.preferredWidth: 3
                textKey: "TeamEditor.Name"

                InputField { id: teamNameInput; maximumLength: 32; Script { type: "NameInputField" } }
            }
            FormField {
                textKey: "TeamEditor.ShortName"

                InputField { id: shortNameInput; maximumLength: 5; Script { type: "NameInputField" } }
            }
        }
        HStack {
            id: badgeStepper
            spacing: Theme.smallGap

            Script { type: "OptionIndexStepper" }
            Title { textKey: "TeamEditor.Badge" }
            IconButton { id: minusButton; icon: "chevron_left" }
            IconButton { id: plusButton; icon: "chevron_right" }
        }
        GridLayout {
            id: badgeGrid
            columns: 4
            rowSpacing: Theme.smallGap
            columnSpacing: Theme.smallGap

            ToggleGroup {}
            Repeater {
                model: 12

                CardToggle {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    TeamLogoVariant { anchors { fill: parent; margins: 6 } }
                }
            }
        }
    }
}
