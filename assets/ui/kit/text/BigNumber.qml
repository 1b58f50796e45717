import QtQuick
import Undercut

// The one number or name that matters.
Label {
    font { pixelSize: Theme.heroSize; weight: Font.ExtraBold }
}
