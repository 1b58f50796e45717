import QtQuick
import QtQuick.Layouts
import Undercut

// A sentence or two of quiet advice, which shrinks to the height that it is given.
Paragraph {
    Layout.preferredHeight: 36
    color: Theme.quietText
    font.pixelSize: 13
    fontSizeMode: Text.Fit
    lineHeight: 1.05
}
