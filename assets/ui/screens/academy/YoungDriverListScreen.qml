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
        Script { type: "ProspectReportChart"; fields: ({ line: root }) }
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
            property int shownWeeks: 16
            property int currentWeek
            property real talent

            Layout.fillHeight: true
            padding: 20
            spacing: 12

            Script { type: "ProspectReportChart"; fields: ({ scroll: scroll, weekMarkers: weekMarkers, pointLabels: pointLabels, noteMarkers: noteMarkers }) }

            HStack {
                Caption { textKey: "Academy.Chart.Title" }
                Rectangle { implicitWidth: 20; implicitHeight: 3; color: Theme.withAlpha(Theme.quietText, 0.45) }
                Note { Layout.fillWidth: false; Layout.leftMargin: -Theme.smallGap; textKey: "Academy.Chart.Others" }
            }
            Item {
                id: frame

                readonly property int axisRoom: 32
                readonly property int scaleRoom: 36

                Layout.fillWidth: true
                Layout.fillHeight: true

                // The scale of ratings stays in sight while the weeks scroll past.
                Item {
                    id: ratingScale
                    anchors { left: parent.left; top: parent.top; bottom: parent.bottom; topMargin: Theme.smallGap; bottomMargin: frame.axisRoom + scroll.barRoom }
                    width: frame.scaleRoom
                    Repeater {
                        model: 5
                        Item {
                            y: ratingScale.height * (1 - index / 4)
                            width: ratingScale.width
                            Note { anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.top } font.pixelSize: Theme.captionSize; text: 25 * index }
                        }
                    }
                }
                ScrollList {
                    id: scroll
                    anchors { fill: parent; leftMargin: frame.scaleRoom }
                    horizontal: true
                    spacing: 0

                    Item {
                        implicitWidth: scroll.width * chart.span / chart.shownWeeks
                        implicitHeight: scroll.height - scroll.barRoom

                        Item {
                            id: plot
                            anchors { fill: parent; topMargin: Theme.smallGap; bottomMargin: frame.axisRoom; rightMargin: 12 }

                            Repeater {
                                model: 5
                                Divider { y: plot.height * (1 - index / 4); width: plot.width }
                            }
                            Repeater {
                                model: chart.span
                                Rectangle { x: plot.width * (index + 1) / chart.span; width: 1; height: plot.height; color: Theme.withAlpha(Theme.quietText, 0.12) }
                            }
                            Rectangle {
                                visible: chart.currentWeek >= 1 && chart.currentWeek <= chart.span
                                x: plot.width * (chart.currentWeek - 1) / chart.span
                                width: plot.width / chart.span
                                height: plot.height
                                color: Theme.withAlpha(Theme.accent, 0.1)
                            }
                            Rectangle {
                                y: plot.height * (1 - chart.talent)
                                width: plot.width
                                height: 2
                                color: Theme.withAlpha(Theme.link, 0.6)
                            }
                            OtherLine { id: firstOther }
                            OtherLine { id: secondOther }
                            Polyline { id: line; anchors.fill: parent; areaColor: Theme.withAlpha(Theme.accent, 0.12) }
                            Item {
                                id: pointLabels
                                anchors.fill: parent
                                z: 1  // Over the notes, which explain them.
                                Repeater {
                                    model: 12
                                    Item {
                                        id: badge
                                        property var at: Qt.point(0, 0)
                                        objectName: "pointLabel" + index
                                        x: plot.width * at.x - width / 2
                                        y: plot.height * (1 - at.y) - height / 2
                                        width: 22
                                        height: 22
                                        opacity: 0
                                        Script { type: "ReportPointLabel"; fields: ({ upPart: up, downPart: down }) }
                                        Rectangle {
                                            id: up
                                            anchors.fill: parent
                                            radius: width / 2
                                            color: Theme.positive
                                            Icon { anchors.centerIn: parent; name: "arrow_upward"; size: 16; color: Theme.darkText }
                                        }
                                        Rectangle {
                                            id: down
                                            anchors.fill: parent
                                            radius: width / 2
                                            color: Theme.negative
                                            Icon { anchors.centerIn: parent; name: "arrow_downward"; size: 16; color: Theme.darkText }
                                        }
                                    }
                                }
                            }
                            Item {
                                id: noteMarkers
                                anchors.fill: parent
                                Repeater {
                                    model: 12
                                    Rectangle {
                                        property var at: Qt.point(0, 0)
                                        objectName: "noteMarker" + index
                                        x: plot.width * at.x - width / 2
                                        y: plot.height * (1 - at.y) - height / 2
                                        width: 176
                                        height: noteText.implicitHeight + 10
                                        radius: 6
                                        color: Theme.withAlpha(Theme.background, 0.92)
                                        border.color: Theme.withAlpha(Theme.quietText, 0.3)
                                        opacity: 0
                                        Script { type: "ReportNoteMarker"; fields: ({ nameText: nameText, descriptionText: descriptionText }) }
                                        VStack {
                                            id: noteText
                                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 6 }
                                            spacing: 0
                                            Strong { id: nameText; wraps: true; font.pixelSize: Theme.captionSize }
                                            Note { id: descriptionText; font.pixelSize: Theme.captionSize; wrapMode: Text.Wrap }
                                        }
                                    }
                                }
                            }
                        }
                        Item {
                            id: weekMarkers
                            anchors { left: plot.left; right: plot.right; top: plot.bottom; topMargin: 6 }
                            Repeater {
                                model: 32
                                Item {
                                    objectName: "weekMarker" + index
                                    x: plot.width * (index + 1) / chart.span - width / 2
                                    width: 24
                                    height: 20
                                    Script { type: "ReportWeekMarker"; fields: ({ numberText: number, highlight: highlight }) }
                                    Rectangle { id: highlight; anchors.fill: parent; radius: 4; color: Theme.accent }
                                    Caption { id: number; anchors.centerIn: parent; font.pixelSize: Theme.captionSize }
                                }
                            }
                        }
                    }
                }
                Caption {
                    anchors { right: parent.right; rightMargin: 16 }
                    y: Theme.smallGap + (scroll.height - scroll.barRoom - frame.axisRoom - Theme.smallGap) * (1 - chart.talent) - height - 2
                    color: Theme.link
                    textKey: "Academy.Talent"
                }
            }
        }
    }
}
