import QtQuick
import Undercut

// The heading of a card.
Label {
    font { pixelSize: Theme.titleSize; weight: Font.Bold }
}
