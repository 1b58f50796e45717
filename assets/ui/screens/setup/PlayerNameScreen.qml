import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script {
        type: "PlayerNameScreen"
        fields: ({ screenId: "PlayerName.Title", portrait: preview.holder, fullNameText: preview.nameLabel, captionText: preview.captionLabel })
    }

    PersonPreview { id: preview; captionKey: "Tab.Principal" }
    EditorPanel {
        BigNumber { textKey: "PlayerName.Heading"; font.pixelSize: Theme.numberSize }
        Paragraph { textKey: "PlayerName.Intro"; color: Theme.quietText }
        Spacer {}
        FormField {
            textKey: "PersonEditor.Gender"

            Segmented {
                Layout.fillWidth: true

                Segment { id: maleToggle; textKey: "PersonEditor.Male"; Layout.preferredWidth: 1 }
                Segment { id: femaleToggle; textKey: "PersonEditor.Female"; Layout.preferredWidth: 1 }
            }
        }
        FormField { textKey: "PersonEditor.FirstName"; InputField { id: firstNameInput } }
        FormField { textKey: "PersonEditor.LastName"; InputField { id: lastNameInput } }
        Button { id: suggestButton; Layout.fillWidth: true; icon: "casino"; textKey: "PlayerName.Suggest" }
    }
}
