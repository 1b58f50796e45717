import QtQuick
import QtQuick.Layouts
import Undercut

// Each column is a moment of the session: the sky, over a bar of the water on the track.
Item {
    id: root

    readonly property int columnCount: 13
    readonly property real columnWidth: width / columnCount
    readonly property int iconSize: Math.min(columnWidth - 6, 48)

    Layout.fillWidth: Layout.preferredWidth < 0
    implicitWidth: 480
    implicitHeight: 112

    Script { type: "WeatherForecastPanel" }

    Row {
        id: entries

        Repeater {
            model: root.columnCount

            Item {
                width: root.columnWidth
                height: root.height - 32

                Script { type: "WeatherForecastEntry" }

                Rectangle { anchors { fill: parent; leftMargin: 1; rightMargin: 1 } radius: 4; color: "#0cffffff" }
                Note {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    text: "?"
                    opacity: fade.opacity > 0 ? 0 : 0.5
                }
                Item {
                    id: fade

                    anchors.fill: parent

                    Item {
                        id: curveSlider

                        property real share
                        property bool interactable

                        anchors { fill: parent; topMargin: root.iconSize + 8; leftMargin: 1; rightMargin: 1 }

                        Script { type: "Slider" }

                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: parent.height * curveSlider.share
                            radius: 4
                            color: Theme.link
                        }
                    }
                    WeatherIcon { id: weatherIcon; anchors.horizontalCenter: parent.horizontalCenter; y: 4; size: root.iconSize }
                }
            }
        }
    }
    Bar {
        id: progressSlider

        x: root.columnWidth / 2
        y: root.height - 26
        width: root.width - root.columnWidth
        height: 4

        Rectangle { x: parent.width * parent.share - 5; y: -3; width: 10; height: 10; radius: 5; color: Theme.accent }
    }
    Item {
        id: timeLabels

        y: root.height - 16

        Repeater {
            model: 5

            Note {
                x: Math.max(0, Math.min(root.width - width, progressSlider.x + progressSlider.width * index / 4 - width / 2))
                font.pixelSize: Theme.captionSize
            }
        }
    }
}
