import QtQuick
import Undercut

// A line of small, quiet text.
Label {
    color: Theme.quietText
    font.pixelSize: Theme.smallSize
}
