import QtQuick
import QtQuick.Layouts
import Undercut

Card {
    id: root

    Script { type: "RepairOption" }

    VStack {
        anchors { fill: parent; margins: Theme.gap }
        spacing: 6

        Caption { textKey: "PitWall.Repair.Condition" }
        HStack {
            spacing: 12

            Ring {
                id: conditionRing
                implicitWidth: 96
                implicitHeight: 96

                Title { id: conditionText; anchors.centerIn: parent }
            }
            Hint { id: repairableObject; Layout.fillHeight: true; verticalAlignment: Text.AlignVCenter; textKey: "PitWall.Repair.Hint" }
            Hint { id: nothingToRepairObject; Layout.fillHeight: true; verticalAlignment: Text.AlignVCenter; textKey: "PitWall.Repair.Nothing" }
        }
        Toggle {
            id: repairToggle
            Layout.fillWidth: true
            grouped: false
            icon: checked ? "check_box" : "check_box_outline_blank"
            textKey: "PitWall.Repair.Title"
        }
    }
}
