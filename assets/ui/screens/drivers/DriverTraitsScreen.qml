import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "DriverTraitsScreen"; fields: frame.sharedFields }

    DriverFrame {
        id: frame

        HStack {
            id: traitViews
            anchors.fill: parent

            Repeater {
                model: 2
                Card {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    TraitView { anchors { fill: parent; margins: Theme.margin } }
                }
            }
        }
    }
}
