import QtQuick
import Undercut

// The title card of a championship: the field streams past and leaves its badge behind.
Clip {
    id: root

    property int tier
    property string textStem
    property color metal
    property color field
    // The bands lean left as they go down, so on a window taller than 16:9 the badge and name, which sit lower, move
    // left with them and keep the place in the field band that they have at 1280 x 720.
    readonly property real leanShift: -0.3 * Math.max(0, height - 720) / 2

    duration: 4.2

    Backdrop {}
    ClipSlash { x: -900 + 1260 * root.between(0, 0.8); width: 776; color: Theme.withAlpha(root.field, 0.75) }
    ClipSlash { x: -100 + 1256 * root.between(0, 0.9); width: 26; color: root.metal }
    ClipSlash { x: -900 + 1230 * root.between(0, 1); width: 10; color: root.metal }
    Picture {
        anchors { centerIn: parent; horizontalCenterOffset: root.leanShift; verticalCenterOffset: -120 }
        width: 300
        height: 300
        source: "Logos/Championship" + (root.tier + 1) + "Large"
        opacity: root.between(0.4, 1)
        scale: 0.7 + 0.3 * root.between(0.4, 1.2)
    }
    VStack {
        anchors { centerIn: parent; horizontalCenterOffset: root.leanShift; verticalCenterOffset: 110 - 20 * root.between(0.8, 1.5) }
        width: 700
        spacing: 4
        opacity: root.between(0.8, 1.5)

        Caption { textKey: root.textStem + ".Tier"; color: root.metal; font.pixelSize: Theme.textSize; horizontalAlignment: Text.AlignHCenter }
        BigNumber { textKey: root.textStem + ".Name"; font { pixelSize: 44; weight: Font.Black; italic: true } horizontalAlignment: Text.AlignHCenter }
    }
    Repeater {
        model: [["Hoops", "#e5484d", "#f0f0f0"], ["Wave", "#f0f0f0", "#2f7fd0"], ["Arrow", "#fcbf0f", "#1c8f7a"]]

        ClipCar {
            x: (root.time - 0.6 - 0.54 * (2 - index)) * 760 - width
            y: root.height - 200 + 22 * index
            width: 380
            livery: modelData[0]
            paint: [modelData[1], modelData[2], root.metal, Theme.raised]
            wheelAngle: root.time * 420
        }
    }
}
