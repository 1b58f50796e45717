import QtQuick
import QtQuick.Layouts
import Undercut

Card {
    id: root

    property bool reachesFlag

    Script { id: logic; type: "PitFuelOption" }

    VStack {
        anchors { fill: parent; margins: Theme.gap }
        spacing: 6

        Caption { textKey: noRefuelObject.visible ? "Race.Gauge.Fuel" : "PitWall.Fuel.Title" }
        HStack {
            spacing: 12

            Spacer {}
            IconButton { id: minusButton; icon: "remove"; onDownChanged: logic.send("Hold", down ? -1 : 0) }
            Ring {
                id: fuelGauge
                implicitWidth: Math.min(132, root.height - 116, root.width - 168)
                implicitHeight: implicitWidth
                color: Theme.link

                VStack {
                    anchors.centerIn: parent
                    width: parent.width - 28
                    spacing: -2

                    Title { id: planText; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 28 }
                    Note { id: lapsText; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.captionSize }
                }
            }
            IconButton { id: plusButton; icon: "add"; onDownChanged: logic.send("Hold", down ? 1 : 0) }
            Spacer {}
        }
        Strong {
            id: reachText
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.smallSize
            color: root.reachesFlag ? Theme.positive : Theme.warning
        }
        Hint { Layout.preferredHeight: 18; horizontalAlignment: Text.AlignHCenter; textKey: "PitWall.Fuel.Weight"; visible: reachText.visible }
        Hint { id: noRefuelObject; Layout.preferredHeight: 44; horizontalAlignment: Text.AlignHCenter; textKey: "PitWall.Fuel.NoRefuelling" }
    }
}
