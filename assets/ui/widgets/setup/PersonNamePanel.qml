import QtQuick
import QtQuick.Layouts
import Undercut

EditorPanel {
    id: root

    property PersonPreview preview
    property bool asksName: true
    readonly property var nameInputs: [firstNameInput, lastNameInput]

    Script {
        type: "PersonNamePanel"
        fields: ({ fullNameText: root.preview.nameLabel, summaryText: root.preview.summaryLabel, birthDateText: birthDateButton.label, countryText: countryButton.label })
    }

    Title { visible: !root.asksName; textKey: "PersonEditor.Details.Heading" }
    Paragraph { visible: !root.asksName; textKey: "PersonEditor.Details.Intro"; color: Theme.quietText }
    HStack {
        visible: root.asksName

        FormField { textKey: "PersonEditor.FirstName"; InputField { id: firstNameInput } }
        FormField { textKey: "PersonEditor.LastName"; InputField { id: lastNameInput } }
    }
    FormField { id: handleRow; textKey: "PersonEditor.Handle"; InputField { id: handleInput; maximumLength: 40 } }
    HStack {
        FormField {
            textKey: "PersonEditor.Age"

            HStack {
                IconButton { id: youngerButton; icon: "remove" }
                Title { id: ageText; horizontalAlignment: Text.AlignHCenter }
                IconButton { id: olderButton; icon: "add" }
            }
        }
        FormField { textKey: "PersonEditor.BirthDate"; Button { id: birthDateButton; Layout.fillWidth: true; icon: "cake" } }
    }
    FormField { textKey: "PersonEditor.Country"; Button { id: countryButton; Layout.fillWidth: true; icon: "public" } }
    Spacer { Layout.fillHeight: true }
}
