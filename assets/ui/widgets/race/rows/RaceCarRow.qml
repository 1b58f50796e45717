import QtQuick
import Undercut

GlassPanel {
    id: root

    property int seat
    property bool isRace
    property color teamColour
    property real popupLeftmost: 0  // How far left, on the row, its popups' panels may reach.

    component Figure: Item {
        property alias captionKey: caption.textKey
        property alias value: value

        width: 96

        Caption { id: caption; width: parent.width; font.letterSpacing: 0.6 }
        Title { id: value; y: 16; width: parent.width }
    }
    component StripNote: Note {
        height: 30
        font.pixelSize: Theme.captionSize
    }
    component BestLap: Rectangle {
        id: badge

        property bool personal

        x: root.width - width - Theme.smallGap
        y: 5
        width: 224
        height: 22
        radius: 6
        color: personal ? "#2f8a3a" : "#ba2cba"
        visible: false

        Script { type: "FastestLapLabel"; fields: ({ personal: badge.personal }) }

        Strong { x: 8; width: 140; height: 22; textKey: badge.personal ? "Race.PersonalBest" : "Race.FastestLap"; font.pixelSize: 13 }
        Strong { id: timeText; x: 148; width: 68; height: 22; horizontalAlignment: Text.AlignRight; font.pixelSize: 13 }
    }

    height: 132

    Script {
        type: "RaceCarRow"
        fields: ({
            seat: root.seat, rowPopups: [instructions, radio, stewards], instructionButtons: instructions.buttons,
            raceWidgets: [fuelGauge, conditionGauge], timingWidgets: [raceTiming, qualifyingTiming], badges: [sessionBest, personalBest]
        })
    }

    ButtonBase {
        id: focusButton

        width: 92
        height: root.height
        radius: Theme.cardRadius
        color: Theme.withAlpha(root.teamColour, interactable ? 0.16 : 0.42)
        disabledOpacity: 1

        Item {
            anchors { fill: parent; bottomMargin: 1 }
            clip: true

            PortraitHolder { id: portrait; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 116; height: 116; showHelmet: false }
        }
        Icon { x: 7; y: 5; size: 18; name: "videocam"; color: focusButton.interactable ? Theme.quietText : Theme.accent }
    }
    // A long name takes a second line, and a word too long for the room takes some of the status's.
    Strong { id: driverNameText; x: 102; width: Math.min(implicitWidth, Math.max(130, Math.min(176, Math.ceil(widestWord)))); height: 30; wraps: true; font.weight: Font.Bold }
    Strong { id: statusText; x: driverNameText.x + driverNameText.width + 10; y: 1; width: 376 - x; height: 30; font.pixelSize: 13 }
    Rectangle { x: 92; y: 30; width: root.width - x; height: 1; color: Theme.outline }
    BigNumber { id: positionText; x: 102; y: 46; width: 72; height: 42; font.pixelSize: 32 }
    Note { id: lapText; x: 102; y: 90; width: 74 }

    // The middle of the row, which changes with what the car is doing.
    Item {
        x: 176
        y: 38
        width: 204
        height: 84

        DrivingStyleArrowPanel {
            id: tyrePanel

            // The gauges stand edge to edge here, so a long compound name ends well short of the fuel gauge's note
            // and reaches left instead, below the lap count.
            note.x: note.implicitWidth > width ? width - note.width - 10 : -7
            note.horizontalAlignment: note.implicitWidth > width ? Text.AlignRight : Text.AlignHCenter
        }
        FuelGauge { id: fuelGauge; x: 68 }
        CarConditionLabel { id: conditionGauge; x: 136 }
        Paragraph {
            id: noticeText

            anchors { fill: parent; leftMargin: 12; rightMargin: instructions.buttons.visible ? 4 : -220 }
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            font.pixelSize: 15
        }
        Item {
            id: qualifyingTiming

            x: 84

            Script { type: "CarTimingWidget"; fields: ({ sessionType: SessionType.Timed, primaryText: lapTime.value, secondaryText: poleGap, sectorLights: lapSectors }) }

            Figure { id: lapTime; width: 112; captionKey: "Race.Row.LapTime"; value.font.pixelSize: 24 }
            SectorLights { id: lapSectors; y: 52; lightSize: Qt.size(34, 6) }
            Note { y: 67; width: 60; textKey: "Race.Row.ToPole"; font.pixelSize: Theme.captionSize }
            Strong { id: poleGap; x: 60; y: 66; width: 52; horizontalAlignment: Text.AlignRight; font.pixelSize: 13 }
        }
        Item {
            id: pitWidget

            Script { type: "PitTimerWidget"; fields: ({ pitLaneText: laneTime.value, stationaryText: boxTime.value }) }

            Figure { id: laneTime; x: 6; y: 20; width: 104; captionKey: "Race.Row.PitLane" }
            Figure { id: boxTime; x: 114; y: 20; width: 88; captionKey: "Race.Row.Stationary"; value.color: Theme.accent }
        }
        Item {
            id: pitRequestWidget

            Script { type: "PitStopProgressWidget"; fields: ({ remainingText: readyIn.value }) }

            Figure { id: readyIn; x: 6; y: 10; width: 188; captionKey: "Race.Row.LeavesIn" }
            Bar { id: progressFill; x: 6; y: 60; width: 188 }
        }
    }
    Item {
        id: raceTiming

        x: root.width - 236

        Script { type: "CarTimingWidget"; fields: ({ sessionType: SessionType.Race, primaryText: gapAhead, secondaryText: gapBehind, sectorLights: raceSectors }) }

        // Laid out from the sector lights leftwards: a gap of laps or of more than a minute, and a long caption,
        // push what stands before them to the left rather than run into it.
        StripNote { id: aheadCaption; x: gapAhead.x - 4 - width; width: implicitWidth; textKey: "Race.Row.Ahead" }
        Strong { id: gapAhead; x: behindCaption.x - 8 - width; width: Math.max(44, implicitWidth); height: 30; font.pixelSize: 13 }
        StripNote { id: behindCaption; x: gapBehind.x - 4 - width; width: implicitWidth; textKey: "Race.Row.Behind" }
        Strong { id: gapBehind; x: raceSectors.x - 2 - width; width: Math.max(44, implicitWidth); height: 30; font.pixelSize: 13 }
        SectorLights { id: raceSectors; x: 184; y: 12; lightSize: Qt.size(12, 6) }
    }
    BestLap { id: sessionBest }
    BestLap { id: personalBest; personal: true }
    CarControlButton { id: controlButtons; x: root.width - width - Theme.smallGap; y: 38 }
    CarStateIconToggle { id: stewards; panelLeftmost: root.popupLeftmost }
    RadioMessageIcons { id: radio; panelLeftmost: root.popupLeftmost }
    CarInstructionPopup { id: instructions; panelLeftmost: root.popupLeftmost }
}
