import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "DriverTraitsScreen"; fields: Object.assign({ traitCards: traitViews }, frame.sharedFields) }

    DriverFrame {
        id: frame

        HStack {
            id: traitViews
            anchors.fill: parent

            Repeater {
                model: 2
                Card {
                    objectName: "traitCard" + index
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    TraitView { anchors { fill: parent; margins: Theme.margin } }
                }
            }
        }
    }
}
