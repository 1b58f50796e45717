import QtQuick
import Undercut

// The round picture of a journalist or an organisation.
Picture {
    implicitWidth: 48
    implicitHeight: 48

    Script { type: "MediaSourceIcon" }
}
