import QtQuick
import QtQuick.Layouts
import Undercut

// A message of the tutorial that leaves the screen usable; its button says it has been read.
Card {
    id: root

    property int pageId
    property int pageNumber: 1
    property alias titleKey: heading.textKey
    property alias textKey: message.textKey
    property alias buttonKey: confirmButton.textKey
    property string scriptType: "TutorialStepPrompt"

    width: 400
    height: stack.implicitHeight + 2 * Theme.gap
    color: Theme.raised
    border { width: 2; color: Theme.accent }

    Script { type: root.scriptType; fields: ({ pageId: root.pageId, pageNumber: root.pageNumber }) }

    VStack {
        id: stack
        anchors { fill: parent; margins: Theme.gap }
        spacing: 12
        HStack {
            spacing: 8
            Icon { name: "school"; color: Theme.accent; Layout.fillWidth: false }
            Strong { id: heading; visible: textKey !== "" }
        }
        Paragraph { id: message }
        Button { id: confirmButton; textKey: "Tutorial.GotIt"; Layout.alignment: Qt.AlignRight }
    }
}
