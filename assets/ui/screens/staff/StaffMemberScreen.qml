import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "StaffMemberScreen"; fields: ({ screenId: "Staff.Member.Title", defaultHudStatus: TabSet.Staff }) }

    // A figure, shown large above its name and what it is good for.
    component Skill: Card {
        default property alias content: stage.data
        property alias textKey: name.textKey
        property alias helpKey: help.textKey

        Layout.fillWidth: true
        Layout.fillHeight: true

        VStack {
            anchors { fill: parent; margins: 20 }
            spacing: 6
            Item { id: stage; Layout.fillWidth: true; Layout.fillHeight: true }
            Title { id: name; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 18 }
            Paragraph { id: help; Layout.preferredHeight: 60; fontSizeMode: Text.Fit; horizontalAlignment: Text.AlignHCenter; color: Theme.quietText; font.pixelSize: Theme.smallSize }
        }
    }

    HStack {
        id: member
        anchors.fill: parent

        Script { type: "StaffStatRow" }

        PersonCard {
            id: card
            Layout.preferredWidth: 384
            Layout.fillHeight: true
            stacked: true
            nameSize: 28
            nameWraps: true
            contract: PersonCard.Staff
            showsActions: true
            showsDetailsButton: false
        }
        GridLayout {
            id: stats
            columns: 3
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Script { type: "StaffStatsView"; fields: ({ steppers: stats }) }

            Repeater {
                model: ["Performance", "Reliability", "Engineering"]
                Skill {
                    textKey: "QZR_Frontend_StaffAttribute_" + modelData
                    helpKey: "Staff.Help." + modelData
                    AttributeRing { anchors.centerIn: parent; size: 120 }
                }
            }
            Skill {
                textKey: "Staff.Leadership"
                helpKey: "Staff.Help.Leadership"
                SignedAmountText { id: leadershipText; anchors.centerIn: parent; font { pixelSize: 56; weight: Font.ExtraBold } }
            }
            Skill {
                textKey: "Staff.Speciality"
                helpKey: "Staff.Help.Speciality"
                VStack {
                    anchors.centerIn: parent
                    width: parent.width
                    spacing: 4
                    PartIcon { id: specialityIcon; Layout.alignment: Qt.AlignHCenter; implicitWidth: 64; implicitHeight: 64 }
                    BigNumber { id: specialityText; horizontalAlignment: Text.AlignHCenter; font.pixelSize: specialityIcon.visible ? 26 : 56 }
                }
            }
            Skill {
                textKey: "Staff.DesignPoints"
                helpKey: "Staff.Help.DesignPoints"
                CategoryIconRow { id: designIcons; anchors.centerIn: parent; capacity: 5; size: 44 }
                BigNumber { id: noDesignMarker; anchors.centerIn: parent; font.pixelSize: 56; text: "-" }
            }
        }
    }
}
