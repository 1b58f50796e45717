import QtQuick
import QtQuick.Layouts
import Undercut

// The weekend and its session, in the top bar.
HStack {
    Script { type: "CurrentEventHeader"; fields: ({ sessionTypeText: session.caption, circuitText: session.value }) }

    HStack {
        id: contentObject
        spacing: 12
        CountryFlagImage { id: flagImage }
        Stat { id: session; spacing: 3; valueSize: Theme.textSize }
    }
}
