import QtQuick
import Undercut

// An ordinary button with a text, an icon or both. Its label is `button.label`.
ButtonBase {
    id: root

    property string textKey
    property string text
    property alias icon: face.icon
    property alias textColor: face.color
    property alias label: face.label

    implicitWidth: Math.max(120, face.implicitWidth)

    ControlFace { id: face; label { textKey: root.textKey; text: root.text } }
}
