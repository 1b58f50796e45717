import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    readonly property int skillWidth: 108
    readonly property int narrowWidth: 96
    readonly property int moneyWidth: 92
    readonly property int buttonsWidth: 132

    Script { type: "StaffMarketScreen"; fields: ({ screenId: "Staff.Market.Title", defaultHudStatus: TabSet.Staff, backGoesHome: true }) }

    component Skill: AttributeRing { Layout.preferredWidth: 108 }
    component Heading: SortHeading { Layout.preferredWidth: 108; centred: true }

    VStack {
        anchors { fill: parent; topMargin: -12 }
        spacing: Theme.smallGap

        HStack {
            id: sortTabs
            Layout.fillHeight: false
            Layout.leftMargin: 96
            Layout.rightMargin: root.buttonsWidth + 28
            Layout.bottomMargin: -Theme.smallGap
            spacing: 4

            ToggleGroup {}
            SortHeading { id: sortByName; sortKey: 0; textKey: "Market.Column.Name" }
            Heading { id: sortByPerformance; sortKey: 1; textKey: "Staff.Column.Performance" }
            Heading { sortKey: 2; textKey: "Staff.Column.Reliability" }
            Heading { Layout.preferredWidth: root.narrowWidth; sortKey: 8; textKey: "Staff.Column.Engineering" }
            Heading { sortKey: 3; textKey: "Staff.Leadership" }
            Heading { Layout.preferredWidth: root.narrowWidth; sortKey: 4; textKey: "Staff.Column.Design" }
            Heading { sortKey: 5; textKey: "Staff.Speciality" }
            SortHeading { Layout.preferredWidth: root.moneyWidth; alignRight: true; sortKey: 6; textKey: "Market.Column.Wage" }
            SortHeading { Layout.preferredWidth: root.moneyWidth; alignRight: true; sortKey: 7; textKey: "Staff.Column.Fee" }
        }
        VStack {
            id: rows
            Layout.fillHeight: true
            spacing: Theme.smallGap

            Repeater {
                model: 5
                Card {
                    objectName: "candidate" + index
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    color: emptyObject.visible ? "transparent" : Theme.card

                    Script { type: "PersonCardButtons"; fields: ({ statRow: filledObject }) }

                    Note { id: emptyObject; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; textKey: "Staff.Market.FreePlace" }
                    HStack {
                        id: filledObject
                        anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: 12 }
                        opacity: removedMarker.visible ? 0.3 : 1
                        spacing: 4

                        Script { type: "PersonCard"; fields: ({ ratingFill: stars.rating }) }
                        Script { type: "StaffStatsView"; fields: ({ steppers: filledObject }) }
                        Script { type: "StaffStatRow" }

                        PortraitHolder { id: portrait; Layout.alignment: Qt.AlignBottom; Layout.rightMargin: 4; implicitWidth: 80; implicitHeight: 80; showHelmet: false }
                        VStack {
                            id: nameColumn
                            Layout.preferredWidth: 1
                            spacing: 2
                            // A long name takes two lines, and one of four is set smaller, so that the age and the
                            // stars beside it stay within the row.
                            Strong {
                                id: nameText
                                Layout.maximumHeight: filledObject.height - ageLine.implicitHeight - nameColumn.spacing
                                wraps: true
                            }
                            HStack {
                                id: ageLine
                                Layout.fillHeight: false
                                spacing: 6
                                Note { id: ageText }
                                StarRating { id: stars; size: 16 }
                            }
                        }
                        Skill {}
                        Skill {}
                        Skill { Layout.preferredWidth: root.narrowWidth }
                        SignedAmountText { id: leadershipText; Layout.preferredWidth: root.skillWidth; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.titleSize }
                        Item {
                            implicitWidth: root.narrowWidth
                            CategoryIconRow { id: designIcons; anchors.centerIn: parent; capacity: 5 }
                            Note { id: noDesignMarker; anchors.centerIn: parent; text: "-" }
                        }
                        VStack {
                            Layout.fillWidth: false
                            Layout.preferredWidth: root.skillWidth
                            spacing: 2
                            PartIcon { id: specialityIcon; Layout.alignment: Qt.AlignHCenter }
                            Note { id: specialityText; horizontalAlignment: Text.AlignHCenter }
                        }
                        Strong { id: wageText; Layout.preferredWidth: root.moneyWidth; horizontalAlignment: Text.AlignRight }
                        Strong { id: feeText; Layout.preferredWidth: root.moneyWidth; Layout.rightMargin: 12; horizontalAlignment: Text.AlignRight }
                        Button { id: hireButton; Layout.preferredWidth: root.buttonsWidth - 48; textKey: "Staff.Hire" }
                        IconButton { id: removeButton; color: "transparent"; icon: "close"; iconColor: Theme.quietText }
                    }
                    Badge { id: removedMarker; anchors.centerIn: parent; visible: false; implicitHeight: 28; implicitWidth: label.implicitWidth + 32; textKey: "Staff.Market.Removed" }
                }
            }
        }
        Note { id: capacityText }
    }
}
