import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script {
        type: "YoungDriverDetailScreen"
        fields: ({ screenId: "Academy.Graduation.Title", choiceCards: choiceToggles, overallFill: stars.rating, potentialFill: stars.potential })
    }

    // Stands in for a figure that is still to be revealed.
    component Unknown: Icon { anchors.centerIn: parent; name: "help_outline"; size: 40; opacity: 0.3 }

    VStack {
        id: choicePanel
        anchors.fill: parent

        VStack {
            Layout.fillHeight: false
            spacing: 4
            Title { textKey: "Academy.Graduation.Question" }
            Note { textKey: "Academy.Graduation.Help" }
        }
        HStack {
            id: choiceToggles

            ToggleGroup { allowSwitchOff: true }
            Repeater {
                model: 3
                CardToggle {
                    objectName: "prospect" + index
                    // A double click chooses the prospect, where its second click would take the choice back.
                    repeatsOnDoubleClick: false
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    ProspectCard { anchors.fill: parent; color: "transparent"; stacked: true; nameSize: 28 }
                }
            }
        }
    }

    HStack {
        id: revealPanel

        property int step

        anchors.fill: parent
        visible: false

        PersonCard {
            id: chosenCard
            Layout.preferredWidth: 344
            Layout.fillHeight: true
            stacked: true
            nameSize: 28
            nameWraps: true
            captionKey: "Academy.Graduation.Graduate"
            showsTeam: false
            showsRating: false
            showsMarkers: false

            StarRating { id: stars; Layout.alignment: Qt.AlignHCenter; size: 44 }
        }
        CardColumn {
            id: statRows
            Layout.fillHeight: true
            padding: Theme.gap
            spacing: Theme.smallGap

            Repeater {
                model: ["Braking", "Consistency", "Cornering", "Focus", "Overtaking", "Smoothness"]
                TableRow {
                    Layout.fillHeight: true
                    Strong { Layout.preferredWidth: 112; textKey: "QZR_Shared_DriverAttribute_" + modelData }
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Unknown { visible: !gauge.visible; size: 28 }
                        TwinFillGauge {
                            id: gauge
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                            rowSpacing: 2
                            firstKey: "Driver.Modifier.Potential"
                            secondKey: "Academy.Graduation.Today"
                        }
                    }
                }
            }
        }
        VStack {
            Layout.fillWidth: false
            Layout.preferredWidth: 272

            CardColumn {
                Layout.preferredHeight: 160
                padding: 20
                Caption { textKey: "Driver.Modifier.Marketability" }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Unknown { visible: revealPanel.step < 2 }
                    PipBar { id: marketabilityPips; anchors.fill: parent; opacity: revealPanel.step < 2 ? 0 : 1; maximum: 3; pipSize: Qt.size(36, 14) }
                }
            }
            CardColumn {
                Layout.fillHeight: true
                padding: 20
                Caption { textKey: "Development.Points" }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Unknown { visible: revealPanel.step < 3 }
                    Ring {
                        id: developmentFill
                        anchors.centerIn: parent
                        width: 168
                        height: width
                        opacity: revealPanel.step < 3 ? 0 : 1
                        color: Theme.positive
                        BigNumber { id: developmentText; anchors.centerIn: parent }
                    }
                }
                Paragraph { color: Theme.quietText; font.pixelSize: Theme.smallSize; textKey: "Academy.Graduation.PointsHelp" }
                Button { id: developmentButton; Layout.fillWidth: true; textKey: "Academy.Graduation.Reveal"; icon: "visibility" }
            }
        }
    }
}
