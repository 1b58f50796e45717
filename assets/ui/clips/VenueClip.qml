import QtQuick
import QtQuick.Layouts
import Undercut

// The title card of a race weekend, in which the layout draws itself.
Clip {
    id: root

    duration: 4.2

    Script { type: "VenueTitleCard"; fields: ({ lapsText: laps.value, cornersText: corners.value }) }

    Backdrop {}
    ClipSlash { x: 1500 - 830 * root.between(0, 0.7); width: 900; color: "#08ffffff" }
    ClipSlash { x: 1500 - 850 * root.between(0.1, 0.8); width: 8; color: Theme.accent }
    CircuitImage {
        id: circuitImage
        anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
        width: 580
        height: 480
        opacity: root.between(0.3, 0.8)
        progress: Math.max(0, Math.min(1, (root.time - 0.5) / 2.5))
    }
    VStack {
        x: 24 + 40 * root.between(0.2, 0.9)
        anchors.verticalCenter: parent.verticalCenter
        width: 430
        spacing: Theme.smallGap
        opacity: root.between(0.2, 0.9)

        Caption { id: roundText; color: Theme.accent; font.pixelSize: Theme.textSize }
        BigNumber { id: nameText; font { pixelSize: 64; weight: Font.Black; italic: true } rightPadding: 8 }
        HStack {
            CountryFlagImage { id: flag; implicitWidth: 54; implicitHeight: 36 }
            Title { id: countryText }
        }
        HStack {
            Layout.topMargin: 32
            opacity: root.between(1, 1.7)

            Stat { id: laps; textKey: "TitleCard.Laps"; valueSize: Theme.numberSize }
            Stat { id: corners; textKey: "TitleCard.Corners"; valueSize: Theme.numberSize }
        }
    }
}
