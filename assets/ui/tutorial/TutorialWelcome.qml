import QtQuick
import QtQuick.Layouts
import Undercut

// The offer of the tutorial at the start of a career: it holds the screen until it is answered.
Item {
    id: root

    property int pageId
    property int pageNumber: 0

    anchors.fill: parent

    Script {
        type: "TutorialStartPrompt"
        fields: ({ pageId: root.pageId, pageNumber: root.pageNumber })
    }

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Blocker {}
    Card {
        anchors.centerIn: parent
        width: 600
        height: stack.implicitHeight + 2 * Theme.margin

        VStack {
            id: stack
            anchors { fill: parent; margins: Theme.margin }
            HStack {
                spacing: 12
                Icon { name: "school"; size: 32; color: Theme.accent; Layout.fillWidth: false }
                Title { textKey: "Tutorial.Welcome.Title" }
            }
            Paragraph { textKey: "Tutorial.Welcome.Text" }
            HStack {
                Paragraph { textKey: "Tutorial.Welcome.Skip"; color: Theme.quietText }
                Switch { id: skipToggle }
            }
            PrimaryButton { id: confirmButton; textKey: "Tutorial.Welcome.Start"; Layout.alignment: Qt.AlignRight }
        }
    }
}
