import QtQuick
import QtQuick.Layouts
import Undercut

// The round that comes next, in the top bar.
HStack {
    Layout.fillWidth: false

    Script { type: "SeasonProgressLabel"; fields: ({ root: round, roundText: round.caption, circuitText: round.value }) }

    Stat { id: round; spacing: 3; valueSize: Theme.textSize }
}
