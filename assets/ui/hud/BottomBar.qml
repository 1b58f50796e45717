import QtQuick
import Undercut

Item {
    id: root

    property int mode
    readonly property bool racing: mode === BottomBarMode.Race

    anchors.fill: parent

    Script { type: "TeamHudBar"; fields: ({ tabGroups: [tabs] }) }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.barHeight
        color: Theme.bar
        visible: !root.racing

        Blocker {}
        HudTabs { id: tabs; anchors { fill: parent; leftMargin: 72; rightMargin: teamObject.visible ? 72 : Theme.margin } }
        SponsorAppealBar { anchors { right: teamObject.left; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter } }
        TeamLogo {
            id: teamObject
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: Theme.controlHeight
            height: width

            Script { type: "PlayerTeamLogo" }
        }
    }
    IconButton {
        id: menuButton
        x: root.racing ? root.width - width - Theme.gap : 14
        y: root.racing ? Theme.gap : root.height - (Theme.barHeight + height) / 2
        icon: "menu"
        color: root.racing ? Theme.glass : "transparent"
    }
    GameMenu { id: menuPanel; atTopRight: root.racing; visible: false }
}
