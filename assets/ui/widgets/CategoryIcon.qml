import QtQuick
import Undercut

// The sign of a chassis stat.
Icon {
    size: 20
    color: Theme.accent

    Script { type: "CategoryIcon" }
}
