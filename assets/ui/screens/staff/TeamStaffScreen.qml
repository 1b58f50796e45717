import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "TeamStaffScreen"; fields: ({ screenId: "Tab.Staff", defaultHudStatus: TabSet.Staff, backGoesHome: true }) }

    VStack {
        anchors.fill: parent

        HStack {
            id: rows
            Layout.fillHeight: true
            Repeater { model: 3; StaffCard { objectName: "member" + index; Layout.fillHeight: true; padding: Theme.gap; spacing: 10; showsActions: true } }
        }
        Card {
            Layout.fillWidth: true
            implicitHeight: 80

            Script { type: "StatSliderRow"; fields: ({ totalText: total.value, baseText: base.value, bonusText: bonus.value, levelText: level.value }) }

            HStack {
                anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
                spacing: Theme.margin

                Stat { id: level; Layout.fillWidth: false; Layout.preferredWidth: 270; textKey: "Tab.Development" }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 14
                    // In the colours of the development screen, which shows the same two shares.
                    Bar { id: totalSlider; anchors.fill: parent; color: Theme.accent }
                    Bar { id: baseSlider; anchors.fill: parent; color: Theme.link; trackColor: "transparent" }
                }
                Stat { id: base; Layout.fillWidth: false; Layout.preferredWidth: 120; textKey: "Staff.Score.Staff"; value.color: Theme.link }
                Stat { id: bonus; Layout.fillWidth: false; Layout.preferredWidth: 120; textKey: "Investment.FromRaces"; value.color: Theme.accent }
                Stat { id: total; Layout.fillWidth: false; Layout.preferredWidth: 120; textKey: "Staff.Score.Total" }
            }
        }
    }
}
