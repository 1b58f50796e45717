import QtQuick
import QtQuick.Layouts
import Undercut

// One answer to a random event, and what it would do.
CardToggle {
    id: root

    repeatsOnDoubleClick: false // A double click chooses the answer, where its second click would take it back.

    component Effect: HStack {
        property alias name: effectName
        property alias value: effectValue

        Layout.fillWidth: false
        spacing: 6

        Note { id: effectName }
        Strong { id: effectValue; font.pixelSize: Theme.smallSize }
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    color: checked ? Theme.raised : "#0cffffff"

    Script {
        type: "EventOptionOutcomeRow"
        fields: ({ slots: [first, second], nameTexts: [first.name, second.name], valueTexts: [first.value, second.value] })
    }
    Script { type: "ToggleTint"; fields: ({ graphics: [marker] }) }

    HStack {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        Icon { id: marker; name: root.checked ? "radio_button_checked" : "radio_button_unchecked" }
        VStack {
            spacing: 4
            Paragraph { id: optionText; font { pixelSize: 18; weight: Font.DemiBold } lineHeight: 1 }
            // One line, whose texts shrink when they lack room: a line that wrapped would change its height with
            // every width that the row passes through while the popup opens, and the row would never settle.
            HStack {
                id: effectsObject
                Layout.fillWidth: false
                Effect { id: first }
                Effect { id: second }
            }
        }
    }
}
