import QtQuick
import Undercut

// The surface of anything that can be pressed: it shows hover, pressed and disabled.
MouseArea {
    id: root

    property bool interactable: true
    property color color: Theme.raised
    property color borderColor: "transparent"
    property int borderWidth: 0
    property int radius: Theme.controlRadius
    property real disabledOpacity: 0.4
    property var colours: null // Set by the behaviour, to replace the shades below.
    // The second click of a double click is a second press only where the first one landed too: a control that the
    // first click brought under the pointer, as a screen or a popup's closing does, leaves it alone.
    property bool repeatsOnDoubleClick: true
    property real lastClickTime: -Infinity // Wall clock milliseconds, as the double click's interval is.
    readonly property bool hot: interactable && containsMouse
    readonly property bool down: interactable && containsPress

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight
    hoverEnabled: true
    cursorShape: interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
    opacity: interactable ? 1 : disabledOpacity
    onClicked: lastClickTime = Date.now()
    onDoubleClicked: mouse => {
        if (repeatsOnDoubleClick && Date.now() - lastClickTime <= Qt.styleHints.mouseDoubleClickInterval)
            clicked(mouse)
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        border { width: root.borderWidth; color: root.borderColor }
        color: {
            if (root.colours) {
                const shade = root.colours[!root.interactable ? "disabled" : root.down ? "pressed" : root.hot ? "highlighted" : "normal"]
                const m = root.colours.multiplier
                return Qt.rgba(Math.min(shade.r * m, 1), Math.min(shade.g * m, 1), Math.min(shade.b * m, 1), Math.min(shade.a * m, 1))
            }
            if (!root.hot)
                return root.color
            if (root.color.a === 0)
                return root.down ? "#0affffff" : "#16ffffff"
            return Qt.tint(root.color, root.down ? "#28000000" : "#1cffffff")
        }
        Behavior on color {
            enabled: root.colours !== null
            ColorAnimation { duration: root.colours ? root.colours.fadeTime * 1000 : 0 }
        }
    }
}
