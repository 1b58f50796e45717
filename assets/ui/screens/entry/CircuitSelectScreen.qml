import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script {
        type: "CircuitSelectScreen"
        fields: ({ screenId: "CircuitSelect.Title", venueImage: map.venueImage, circuitImage: map.circuitImage, lapsText: laps.value })
    }
    HStack {
        anchors.fill: parent

        ItemStack {
            id: circuitButtons
            Layout.preferredWidth: 608
            Layout.fillWidth: false
            Layout.fillHeight: true
            columns: 4
            spacing: Theme.smallGap
            row: CardToggle {
                id: tile
                Layout.fillWidth: true
                Layout.fillHeight: true

                Script { type: "CircuitButton" }
                VStack {
                    anchors { fill: parent; margins: 10 }
                    spacing: 4

                    CircuitImage { id: outline; Layout.fillWidth: true; Layout.fillHeight: true; color: tile.checked ? Theme.text : Theme.quietText }
                    HStack {
                        Layout.fillHeight: false
                        spacing: 6

                        CountryFlagImage { id: flag; implicitWidth: 24; implicitHeight: 16 }
                        Strong { id: nameText; font.pixelSize: Theme.smallSize }
                    }
                }
            }

            ToggleGroup {}
        }
        CardColumn {
            Layout.fillHeight: true

            HStack {
                Layout.fillHeight: false
                spacing: Theme.smallGap

                CircuitHeading { id: heading; titleSize: 28 }
                IconButton { id: previousVariantButton; icon: "chevron_left" }
                Strong { id: variantText; Layout.preferredWidth: 96; font.pixelSize: Theme.smallSize; horizontalAlignment: Text.AlignHCenter }
                IconButton { id: nextVariantButton; icon: "chevron_right" }
            }
            VenueMap { id: map }
            HStack {
                Layout.fillHeight: false

                Stat { id: laps; Layout.preferredWidth: 176; Layout.fillWidth: false; Layout.alignment: Qt.AlignTop; textKey: "Weekend.Laps" }
                RaceWeekendRow { id: figures; followsSession: false }
            }
            Segmented {
                id: sessionStartPanel
                Layout.fillWidth: true

                Script { type: "ToggleGroupPanel"; fields: ({ firstToggle: fullWeekendToggle, secondToggle: raceOnlyToggle }) }

                Segment { id: fullWeekendToggle; textKey: "CircuitSelect.FullWeekend"; icon: "timer"; checked: true }
                Segment { id: raceOnlyToggle; textKey: "CircuitSelect.RaceOnly"; icon: "sports_score" }
            }
        }
    }
}
