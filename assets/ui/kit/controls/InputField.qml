import QtQuick
import QtQuick.Layouts
import Undercut

// One line that the player types.
Rectangle {
    id: root

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias font: input.font
    property alias placeholderKey: placeholder.textKey
    property bool interactable: true
    property bool wantsKeyboard

    Layout.fillWidth: Layout.preferredWidth < 0
    implicitWidth: 280
    implicitHeight: 48
    radius: Theme.controlRadius
    color: Theme.bar
    border { width: wantsKeyboard ? 2 : 1; color: wantsKeyboard ? Theme.accent : hover.hovered ? Theme.quietText : Theme.raised }
    opacity: interactable ? 1 : 0.4
    onWantsKeyboardChanged: {
        wantsKeyboard ? input.forceActiveFocus() : input.focus = false
        script.send("keyboard", wantsKeyboard)
    }
    onVisibleChanged: if (!visible) wantsKeyboard = false

    Script { id: script; type: "InputField" }
    HoverHandler { id: hover; cursorShape: Qt.IBeamCursor }
    Label {
        id: placeholder
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        color: Theme.quietText
        opacity: input.text === "" ? 0.6 : 0
    }
    TextInput {
        id: input
        anchors.fill: parent
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        enabled: root.interactable
        activeFocusOnTab: true
        selectByMouse: true
        maximumLength: 24
        color: Theme.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.darkText
        font { pixelSize: Theme.textSize; weight: Font.DemiBold }
        onFocusChanged: root.wantsKeyboard = focus
        onTextEdited: script.send("edit", text)
        onEditingFinished: script.send("finish")
    }
}
