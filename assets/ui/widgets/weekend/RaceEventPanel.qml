import QtQuick
import Undercut

// A card about one event; from 300 by 400, or 260 high without its key parts.
CardColumn {
    id: root

    property bool showsKeyParts: true
    property int titleSize: Theme.titleSize
    property bool hasEvent: true // Set by the behaviour.

    Script { type: "RaceEventPanel"; fields: ({ venueImage: map.venueImage, circuitImage: map.circuitImage }) }
    HStack {
        spacing: 12

        ChampionshipIconImage { id: championshipIcon; implicitWidth: 40; implicitHeight: 40 }
        VStack {
            spacing: 2
            Caption { id: championshipText }
            Strong { id: roundText; visible: root.hasEvent }
        }
    }
    CircuitHeading { id: heading; titleSize: root.titleSize; visible: root.hasEvent }
    VenueMap { id: map; opacity: root.hasEvent ? 1 : 0 }
    KeyPartIcons { id: keyParts; visible: root.showsKeyParts && root.hasEvent }
}
