import QtQuick
import Undercut

// The one button of a screen that moves the player on.
Button {
    implicitWidth: Math.max(184, label.implicitWidth + 72)
    color: interactable ? Theme.accent : Theme.raised
    textColor: interactable ? Theme.darkText : Theme.text
    label.font.weight: Font.Bold
}
