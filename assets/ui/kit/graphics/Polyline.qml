import QtQuick
import Undercut

// The line of a chart or a map; wire it as a `LineGraphic`.
PolylineItem {
    color: Theme.accent

    Script { type: "LineGraphic" }
}
