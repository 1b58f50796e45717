import QtQuick
import QtQuick.Layouts
import Undercut

CardToggle {
    id: root

    property bool suitsTrack
    property bool reachesFlag
    property point waterRange

    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "TyreOptionEntry"; fields: ({ tyreIcon: wheel.ring }) }

    VStack {
        anchors { fill: parent; margins: Theme.gap; topMargin: 20 }
        spacing: 2

        TyreWheel { id: wheel; Layout.fillWidth: true; Layout.fillHeight: true; Layout.bottomMargin: 6 }
        Strong { id: nameText; horizontalAlignment: Text.AlignHCenter }
        Title { id: lifeText; horizontalAlignment: Text.AlignHCenter }
        // Two lines are kept for every option, so that a long warning wraps without shrinking its own wheel alone.
        Note {
            id: reachText
            Layout.preferredHeight: 32
            wraps: true
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            color: !root.suitsTrack ? Theme.warning : root.reachesFlag ? Theme.positive : Theme.quietText
        }
        Item {
            Layout.fillWidth: true
            Layout.topMargin: 6
            implicitHeight: 60

            VStack {
                id: ratingRows
                anchors.fill: parent
                spacing: 3

                Caption { textKey: "PitWall.Tyre.Grip" }
                Bar { id: performanceBar; trackColor: Theme.background }
                Caption { textKey: "PitWall.Tyre.Durability"; Layout.topMargin: 4 }
                Bar { id: durabilityBar; trackColor: Theme.background }
            }
            VStack {
                id: waterRow
                anchors.fill: parent
                spacing: 3

                Caption { textKey: "PitWall.Tyre.Water" }
                Bar {
                    trackColor: Theme.background

                    Rectangle {
                        x: parent.width * root.waterRange.x
                        width: parent.width * (root.waterRange.y - root.waterRange.x)
                        height: parent.height
                        radius: height / 2
                        color: Theme.link
                    }
                }
                Strong { id: waterText; Layout.fillHeight: true; color: Theme.link }
            }
        }
    }
    Icon { anchors { right: parent.right; top: parent.top; margins: 10 } name: root.checked ? "check_circle" : ""; size: 22; color: Theme.accent }
    Badge {
        id: recommendedMarker
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height / 2
        width: Math.min(implicitWidth + 8, root.width - Theme.gap)
        textKey: "PitWall.Tyre.Recommended"
        color: Theme.positive
        textColor: Theme.darkText
    }
}
