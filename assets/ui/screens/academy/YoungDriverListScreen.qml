import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "YoungDriverListScreen"; fields: ({ screenId: "Tab.Academy", defaultHudStatus: TabSet.Drivers, otherCharts: [firstOther, secondOther] }) }
    Script { type: "YoungDriverIndicator" }

    component OtherLine: Polyline {
        id: root
        anchors.fill: parent
        color: Theme.withAlpha(Theme.quietText, 0.45)
        Script { type: "ProspectReportChart"; fields: ({ line: root, notes: null }) }
    }

    VStack {
        id: emptyObject
        anchors.fill: parent

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true

            CardTint { color: Theme.link; strength: 0.16 }
            VStack {
                anchors.centerIn: parent
                width: 760
                Icon { Layout.alignment: Qt.AlignHCenter; name: "school"; size: 112; color: Theme.text }
                BigNumber { textKey: "Academy.Invitation.Title"; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 40 }
                Paragraph { textKey: "Academy.Invitation.Short"; horizontalAlignment: Text.AlignHCenter; color: Theme.quietText }
                Button {
                    id: scoutButton
                    Layout.alignment: Qt.AlignHCenter
                    color: Theme.lightRow
                    textColor: Theme.darkText
                    textKey: "Academy.Scout"
                    icon: "travel_explore"
                    Script { type: "ScreenLinkButton"; fields: ({ screenName: "YoungDriverScoutingScreen" }) }
                }
            }
        }
        AcademySteps { Layout.fillHeight: false }
    }

    HStack {
        id: filledObject
        anchors.fill: parent

        VStack {
            Layout.fillWidth: false
            Layout.preferredWidth: 384

            HStack {
                Layout.fillHeight: false
                spacing: Theme.smallGap
                OptionSelector { id: prospectSelector; wrap: true }
                Button { id: releaseButton; textKey: "Person.Release" }
            }
            ProspectCard { id: card; Layout.fillHeight: true; stacked: true; nameSize: 28 }
        }
        CardColumn {
            id: chart

            property int span: 32
            property int latest
            property real talent
            property var marks: []

            Layout.fillHeight: true
            padding: 20
            spacing: 12

            Script { type: "ProspectReportChart" }

            HStack {
                Caption { textKey: "Academy.Chart.Title" }
                Rectangle { implicitWidth: 20; implicitHeight: 3; color: Theme.withAlpha(Theme.quietText, 0.45) }
                Note { Layout.fillWidth: false; Layout.leftMargin: -Theme.smallGap; textKey: "Academy.Chart.Others" }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    id: plot
                    anchors { fill: parent; leftMargin: 36; rightMargin: 12; topMargin: Theme.smallGap; bottomMargin: 24 }

                    Repeater {
                        model: 5
                        Divider {
                            y: plot.height * (1 - index / 4)
                            width: plot.width
                            Note { anchors { right: parent.left; rightMargin: 12; verticalCenter: parent.verticalCenter } font.pixelSize: Theme.captionSize; text: 25 * index }
                        }
                    }
                    Repeater {
                        model: Math.floor(chart.span / 4)
                        Text { x: plot.width * 4 * (index + 1) / chart.span - width / 2; y: plot.height + Theme.smallGap; color: Theme.quietText; font.pixelSize: Theme.captionSize; text: 4 * (index + 1) }
                    }
                    Rectangle { width: plot.width * chart.latest / chart.span; height: plot.height; color: "#08ffffff" }
                    Rectangle {
                        y: plot.height * (1 - chart.talent)
                        width: plot.width
                        height: 2
                        color: Theme.withAlpha(Theme.link, 0.6)
                        Caption { anchors { right: parent.right; bottom: parent.top; bottomMargin: 2 } color: Theme.link; textKey: "Academy.Talent" }
                    }
                    OtherLine { id: firstOther }
                    OtherLine { id: secondOther }
                    Polyline { id: line; anchors.fill: parent; areaColor: Theme.withAlpha(Theme.accent, 0.12) }
                    Repeater {
                        model: chart.marks
                        Rectangle {
                            x: plot.width * modelData.at.x - width / 2
                            y: plot.height * (1 - modelData.at.y) - height / 2
                            width: 20
                            height: width
                            radius: width / 2
                            color: modelData.tint
                            Text { anchors.centerIn: parent; color: Theme.darkText; font { pixelSize: Theme.captionSize; weight: Font.Bold } text: modelData.number }
                        }
                    }
                }
            }
            ItemList {
                id: notes
                Layout.preferredHeight: 164
                emptyKey: "Academy.Chart.NoNotes"
                emptyIcon: "edit_note"
                row: TableRow {
                    implicitHeight: 52
                    Script { type: "ReportNoteMarker" }
                    Title { id: numberText; Layout.preferredWidth: 28; horizontalAlignment: Text.AlignHCenter }
                    VStack { spacing: 0; Strong { id: nameText } Note { id: descriptionText } }
                }
            }
        }
    }
}
