pragma Singleton
import QtQuick

// Every colour and measure that the screens share.
QtObject {
    readonly property color bar: "#0b0e16"
    readonly property color background: "#141927"
    readonly property color card: "#1b2130"
    readonly property color raised: "#2c3448"
    readonly property color outline: "#14ffffff"
    readonly property color cardEdge: "#262d3e"
    readonly property color glass: "#121722" // A panel over the 3D view: opaque, so that no car label shows through it.
    readonly property color scrim: "#b805070c"
    readonly property color text: "#f0f0f0"
    readonly property color quietText: "#98a2b8"
    readonly property color darkText: "#141927"
    readonly property color lightRow: "#f0f0f0"
    readonly property color accent: "#fcbf0f"
    readonly property color positive: "#83d457"
    readonly property color negative: "#f45353"
    readonly property color warning: "#f6a72b"
    readonly property color link: "#6fb7ff"

    readonly property int barHeight: 64
    readonly property int margin: 24
    readonly property int gap: 16
    readonly property int smallGap: 8
    readonly property int cardRadius: 12
    readonly property int controlRadius: 10
    readonly property int controlHeight: 44
    readonly property int rowHeight: 44

    readonly property int captionSize: 12
    readonly property int smallSize: 14
    readonly property int textSize: 16
    readonly property int titleSize: 22
    readonly property int numberSize: 32
    readonly property int heroSize: 48

    // Milliseconds.
    readonly property int quick: 150
    readonly property int slow: 300

    function withAlpha(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }
}
