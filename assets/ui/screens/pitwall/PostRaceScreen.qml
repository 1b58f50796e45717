import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "PostRaceScreen"; fields: ({ screenId: "PitWall.Grid.Title", carPanels: [firstCar, secondCar] }) }

    HStack {
        anchors.fill: parent

        RaceEventPanel { id: eventPanel; Layout.preferredWidth: 304; Layout.fillHeight: true }
        CarRaceStatusPanel { id: firstCar; Layout.fillWidth: true; Layout.fillHeight: true }
        CarRaceStatusPanel { id: secondCar; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
