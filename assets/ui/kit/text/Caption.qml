import QtQuick
import Undercut

// Small quiet capitals above a value.
Label {
    color: Theme.quietText
    font { pixelSize: Theme.captionSize; weight: Font.DemiBold; capitalization: Font.AllUppercase; letterSpacing: 0.8 }
}
