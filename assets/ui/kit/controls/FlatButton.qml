import QtQuick
import Undercut

// A button that shows its surface only under the pointer.
Button {
    color: "transparent"
    textColor: hot ? Theme.text : Theme.quietText
}
