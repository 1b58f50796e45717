import QtQuick
import QtQuick.Layouts
import Undercut

// A car's chassis stats. Given room, it also names and explains each unlock.
VStack {
    id: root

    property bool detailed: width >= 640

    component TierSegmentBar: Rectangle {
        id: tier

        property string unlock
        property bool detailed
        property int value
        property int capacity: 3
        readonly property bool full: value >= capacity

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: detailed ? 1 : capacity
        implicitHeight: detailed ? details.implicitHeight + 40 : 20
        radius: detailed ? Theme.controlRadius : height / 2
        color: full ? Theme.withAlpha(Theme.accent, 0.1) : "#08ffffff"
        border { width: 1; color: full ? Theme.accent : Theme.outline }

        Row {
            id: pips

            x: tier.detailed ? 12 : 6
            y: x
            width: tier.width - 2 * x
            spacing: 3

            Repeater {
                model: tier.capacity

                Rectangle {
                    width: (pips.width + pips.spacing) / tier.capacity - pips.spacing
                    height: 8
                    radius: 4
                    color: index >= tier.value ? "#26ffffff" : tier.full ? Theme.accent : Theme.text
                }
            }
        }
        VStack {
            id: details

            anchors { left: parent.left; right: parent.right; top: pips.bottom; margins: 12; topMargin: Theme.smallGap }
            visible: tier.detailed
            spacing: 2

            Strong { textKey: "Chassis." + tier.unlock; color: tier.full ? Theme.accent : Theme.text; font.pixelSize: Theme.smallSize }
            Paragraph { textKey: "Chassis." + tier.unlock + ".Effect"; color: Theme.quietText; font.pixelSize: Theme.captionSize }
        }
    }
    component StatRow: HStack {
        id: row

        property string stat
        property string sign
        property var unlocks
        property bool detailed

        spacing: detailed ? Theme.smallGap : 4

        Script { type: "CarCategoryTierBars"; fields: ({ tiers: [firstTier, secondTier, thirdTier] }) }

        Icon { name: row.sign; size: row.detailed ? 28 : 20; color: Theme.accent }
        VStack {
            Layout.fillWidth: false
            Layout.preferredWidth: row.detailed ? 112 : 96
            spacing: 0

            Label { textKey: "Chassis.Stat." + row.stat; font.pixelSize: row.detailed ? Theme.textSize : Theme.smallSize }
            Note { id: unlockText; visible: row.detailed; font.pixelSize: Theme.captionSize }
        }
        Title { id: totalText; Layout.preferredWidth: row.detailed ? 32 : 20; font.pixelSize: row.detailed ? Theme.titleSize : Theme.textSize }
        TierSegmentBar { id: firstTier; unlock: row.unlocks[0]; detailed: row.detailed }
        TierSegmentBar { id: secondTier; unlock: row.unlocks[1]; detailed: row.detailed }
        TierSegmentBar { id: thirdTier; unlock: row.unlocks[2]; detailed: row.detailed }
    }

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.smallGap

    Script { type: "CarStatTotalLabel"; fields: ({ tierBars: [efficiency, power, control] }) }

    StatRow { id: efficiency; stat: "Efficiency"; sign: "eco"; unlocks: ["WetWeatherHero", "FuelSaver", "FreeFirstLap"]; detailed: root.detailed }
    StatRow { id: power; stat: "Power"; sign: "bolt"; unlocks: ["QuickSlowLaps", "FastPitStops", "SuperOvertake"]; detailed: root.detailed }
    StatRow { id: control; stat: "Control"; sign: "control_camera"; unlocks: ["CrashProof", "QualifyingLegend", "SuperAttack"]; detailed: root.detailed }
}
