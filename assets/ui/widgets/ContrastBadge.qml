import QtQuick
import Undercut

// A `ContrastTextImage`: a badge whose text stays readable on any colour.
Badge {
    id: root

    color: Theme.raised

    Script { type: "ContrastTextImage"; fields: ({ linkedGraphic: root.label, colourOnLight: Theme.darkText, colourOnDark: Theme.text }) }
}
