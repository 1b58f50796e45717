import QtQuick
import Undercut

// One choice among several, outlined while it is on. Its label is `toggle.label`.
ToggleBase {
    id: root

    property string textKey
    property string text
    property alias icon: face.icon
    property alias label: face.label
    property alias face: face

    implicitWidth: Math.max(Theme.controlHeight, face.implicitWidth)
    color: checked ? Qt.tint(Theme.raised, Theme.withAlpha(Theme.accent, 0.12)) : Theme.raised
    borderWidth: checked ? 2 : 0
    borderColor: Theme.accent

    ControlFace {
        id: face
        label { textKey: root.textKey; text: root.text }
        color: root.checked || root.hot ? Theme.text : Theme.quietText
        iconColor: root.checked ? Theme.accent : color
    }
}
