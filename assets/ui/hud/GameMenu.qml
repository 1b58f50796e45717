import QtQuick
import QtQuick.Layouts
import Undercut

// The menu behind the bottom bar's button; a press outside it closes it.
Item {
    id: root

    property bool atTopRight

    component Entry: Button {
        Layout.fillWidth: true
        implicitHeight: 48
    }

    anchors.fill: parent

    Script { id: logic; type: "GameMenuPanel"; fields: ({ hideText: hideButton.label }) }
    PanelAnimator { moved: sheet }

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Blocker { onClicked: logic.send("Hide") }
    Card {
        id: sheet
        x: root.atTopRight ? root.width - width - Theme.gap : Theme.gap
        y: root.atTopRight ? Theme.gap : root.height - height - Theme.gap
        width: 344
        height: entries.implicitHeight + 2 * Theme.margin

        Blocker {}
        VStack {
            id: entries
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.smallGap

            VStack {
                id: names
                Layout.bottomMargin: Theme.smallGap
                spacing: 0

                Title { id: teamNameText }
                Label { id: playerNameText; color: Theme.quietText }
            }
            Entry { id: saveButton; textKey: "Menu.Save"; icon: "save"; onClicked: if (interactable) logic.send("Save") }
            Entry { id: optionsButton; textKey: "Menu.Options"; icon: "settings"; onClicked: logic.send("Options") }
            Entry { id: achievementsButton; textKey: "Menu.Achievements"; icon: "emoji_events"; onClicked: logic.send("Achievements") }
            Entry { textKey: "Menu.Link.1"; icon: "public"; Script { type: "WebLinkButton"; fields: ({ link: WebLink.Site }) } }
            Entry { textKey: "Menu.Link.2"; icon: "forum"; Script { type: "WebLinkButton"; fields: ({ link: WebLink.Community }) } }
            Entry { id: developerPanelButton; textKey: "Menu.Debug"; icon: "bug_report"; onClicked: logic.send("DeveloperPanel") }
            Entry { id: quitButton; textKey: "Menu.Quit"; icon: "logout"; onClicked: logic.send("Quit") }
            PrimaryButton {
                id: hideButton
                Layout.fillWidth: true
                Layout.topMargin: Theme.smallGap
                textKey: "Menu.Resume"
                onClicked: logic.send("Hide")
            }
        }
    }
}
