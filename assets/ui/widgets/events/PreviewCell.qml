import QtQuick
import QtQuick.Layouts
import Undercut

// The frame of the preview of one effect, with the effect's name on top.
CardColumn {
    property alias caption: heading

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    padding: Theme.gap
    spacing: Theme.smallGap
    color: Theme.background
    visible: false

    AppearAnimator {}

    Caption { id: heading }
}
