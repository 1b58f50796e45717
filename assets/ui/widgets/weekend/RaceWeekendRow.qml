import QtQuick
import Undercut

// A circuit's corners and share of full throttle.
HStack {
    id: root

    property bool followsSession: true // Shows the circuit of the weekend under way by itself.
    property int cornersBand
    property int throttleBand

    Script {
        type: "RaceWeekendRow"
        fields: ({ cornersText: corners.value, throttleText: throttle.value, followsSession: root.followsSession })
    }
    BandedStat { id: corners; textKey: "Weekend.Corners"; band: root.cornersBand; marksBand: true }
    BandedStat { id: throttle; textKey: "Weekend.FullThrottle"; band: root.throttleBand; marksBand: true }
}
