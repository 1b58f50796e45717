import QtQuick
import QtQuick.Layouts
import Undercut

// The right half of an editor: the controls of one tab.
CardColumn {
    anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
    width: 600

    AppearAnimator {}
}
