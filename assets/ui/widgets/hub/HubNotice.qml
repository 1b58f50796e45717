import QtQuick
import Undercut

// A few words on a card about something that wants the player's attention.
Paragraph {
    color: Theme.warning
    font { pixelSize: Theme.captionSize; weight: Font.DemiBold }
    lineHeight: 1
}
