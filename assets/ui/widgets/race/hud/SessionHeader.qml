import QtQuick
import Undercut

GlassPanel {
    id: root

    property bool isRace
    property int speed // 0 while paused.

    width: 672
    height: 76

    Script { type: "SessionHeader" }

    Caption { id: circuitNameText; x: Theme.gap; y: 10; width: 184; opacity: lapsToGo.shown ? 0 : 1 }
    LapsRemainingLabel { id: lapsToGo; x: Theme.gap; y: 10; width: 184 }
    Title { id: lapsOrTimeText; x: Theme.gap; y: 27; width: root.isRace ? 184 : 80; height: 32; font { pixelSize: 26; weight: Font.ExtraBold } }
    Note { x: 100; y: 27; width: 104; height: 34; textKey: "QZR_RaceEvent_SessionType_Timed"; visible: !root.isRace }
    // The weather beside it opens the forecast.
    ButtonBase { id: forecastButton; x: 204; y: 6; width: pauseButton.x - x - Theme.smallGap; height: 58; color: "transparent" }
    Item {
        x: 212
        y: 12

        Script { type: "TrackInfoPanel"; fields: ({ weatherIcon: skyIcon, nameText: skyText }) }
        Script { type: "TrackStatSlider"; fields: ({ slider: waterBar }) }

        WeatherIcon { id: skyIcon; y: 6; size: 34 }
        Strong { id: skyText; x: 44; width: 104 }
        Note { id: waterText; x: 44; y: 21; width: 104; font.pixelSize: Theme.captionSize }
        Bar { id: waterBar; x: 44; y: 39; width: 96; height: 4; color: Theme.link }
    }
    Rectangle { x: 368; y: 14; width: 1; height: 40; color: Theme.outline }
    Item {
        x: 382
        y: 12

        Script { type: "TrackInfoPanel"; fields: ({ weatherIcon: outlookIcon, nameText: outlookText, changeText: outlookTime }) }

        WeatherIcon { id: outlookIcon; y: 9; size: 28 }
        Strong { id: outlookText; x: outlookIcon.visible ? 36 : 0; y: 4; width: 136 - x; font.pixelSize: Theme.smallSize }
        Note { id: outlookTime; x: outlookText.x; y: 24; width: outlookText.width; font.pixelSize: Theme.captionSize }
    }
    IconButton {
        id: pauseButton

        x: speedButton.x - width - Theme.smallGap
        y: 10
        width: 52
        height: 48
        icon: root.speed === 0 ? "play_arrow" : "pause"
        color: root.speed === 0 ? Theme.accent : Theme.raised
        iconColor: root.speed === 0 ? Theme.darkText : Theme.text
    }
    ButtonBase {
        id: speedButton

        x: root.width - width - 12
        y: 10
        width: 76
        height: 48

        Row {
            anchors.centerIn: parent
            spacing: -13

            Repeater {
                model: 3

                Icon { name: "play_arrow"; size: 28; color: index < root.speed ? Theme.accent : "#66708a" }
            }
        }
    }
    Bar { id: progressImage; x: 12; y: 66; width: root.width - 24; height: 4; color: root.speed === 0 ? Theme.text : Theme.accent }
}
