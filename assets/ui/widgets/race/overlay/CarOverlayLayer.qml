import QtQuick
import Undercut

Item {
    anchors { fill: parent; margins: -Theme.gap }
    clip: true

    Script { type: "CarOverlayLayer" }

    Item {
        id: infoMarkers

        Repeater {
            model: 20

            OverlayMarker {
                id: marker

                z: statusPanel.highlighted ? 1 : 0

                Script { type: "CarInfoMarker"; fields: ({ labelRect: statusPanel, stemRect: marker.stem, labelBase: marker.labelBase }) }

                Rectangle {
                    id: statusPanel

                    property int place
                    property int trend
                    property color teamColour
                    property bool highlighted
                    property bool retired

                    x: -width / 2
                    y: -marker.lift - height
                    width: driverNameText.implicitWidth + 30
                    height: highlighted ? 22 : 19
                    radius: 5
                    color: highlighted ? Theme.lightRow : "#d8121722"

                    Script { type: "CarStatusPanel" }

                    Rectangle { anchors.centerIn: tyreIcon; width: 15; height: 15; radius: 7.5; color: Theme.bar; visible: statusPanel.highlighted }
                    TyreCompoundIcon { id: tyreIcon; x: 5; y: (statusPanel.height - size) / 2; size: 13 }
                    Strong {
                        id: driverNameText

                        x: 23
                        height: statusPanel.height
                        color: statusPanel.highlighted ? Theme.darkText : Theme.text
                        font.pixelSize: statusPanel.highlighted ? 13 : Theme.captionSize
                    }
                }
            }
        }
    }
    OverlayMarker {
        id: safetyCarMarker

        Script { type: "SafetyCarMarker"; fields: ({ labelRect: safetyCarLabel, stemRect: safetyCarMarker.stem, labelBase: safetyCarMarker.labelBase }) }

        Badge {
            id: safetyCarLabel

            x: -width / 2
            y: -safetyCarMarker.lift - height
            radius: 5
            color: Theme.accent
            textKey: "QZR_Simulation_SessionState_SafetyCar"
            textColor: Theme.darkText

            Icon { id: signalObject; x: (parent.width - size) / 2; y: -size + 2; size: 20; name: "wb_twilight"; color: Theme.warning }
        }
    }
    Item {
        id: messageMarkers

        Repeater {
            model: 20

            Item {
                id: message

                property color tone

                visible: false

                Script { type: "CarMessageMarker"; fields: ({ labelRect: bubble, messageText: bubble.label }) }

                Badge { id: bubble; x: -width / 2; y: 18; color: message.tone; AppearAnimator { from: Qt.point(0, -6) } }
            }
        }
    }
}
