import QtQuick
import QtQuick.Layouts
import Undercut

Card {
    id: root

    // With the whole column to itself, the portrait goes below the name.
    readonly property bool tall: height > 400

    Script { type: "RaceDriverCard"; fields: ({ raceGauges: [fuelGauge, conditionGauge] }) }
    CardTint { id: teamTint }

    PortraitHolder {
        id: portrait
        x: root.tall ? (root.width - width) / 2 : root.width - width - 4
        anchors.bottom: line.top
        width: root.tall ? Math.min(root.width - Theme.gap, line.y - 128) : 140
        height: width
        showHelmet: root.tall
    }
    VStack {
        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * Theme.gap
        spacing: 0

        Title { id: nameText; Layout.maximumWidth: root.tall ? root.width : 152 }
        Note { id: statusText; Layout.maximumWidth: root.tall ? root.width : 140 }
        BigNumber { id: positionText; Layout.topMargin: Theme.smallGap; Layout.maximumWidth: 128 }
    }
    Divider { id: line; y: root.height - 112; width: parent.width }
    Row {
        anchors { bottom: parent.bottom; bottomMargin: 14; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gap

        DrivingStyleArrowPanel { id: tyreGauge }
        FuelGauge { id: fuelGauge }
        CarConditionLabel { id: conditionGauge }
    }
}
