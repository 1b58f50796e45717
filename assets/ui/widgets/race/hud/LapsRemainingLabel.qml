import QtQuick
import Undercut

Item {
    readonly property bool shown: body.visible

    Script { type: "LapsRemainingLabel"; fields: ({ lapsText: body, displaySeconds: 8 }) }

    Caption { id: body; width: parent.width; color: Theme.accent; visible: false; AppearAnimator { from: Qt.point(12, 0) } }
}
