import QtQuick
import QtQuick.Layouts
import Undercut

// What a driver's three tabs share: the driver on the left, and the tabs above the children.
HStack {
    default property alias content: body.data
    property alias card: personCard
    readonly property var sharedFields: ({
        screenId: "Driver.Title", defaultHudStatus: TabSet.Drivers, personCard: personCard, teamButton: teamButton, actionButton: actionButton
    })

    anchors.fill: parent

    PersonCard {
        id: personCard
        Layout.preferredWidth: 384
        Layout.fillHeight: true
        stacked: true
        nameSize: 28
        nameWraps: true
        contract: PersonCard.Driver
        showsActions: true
        showsDetailsButton: false
        showsEditButton: false
    }
    VStack {
        HStack {
            Layout.fillHeight: false
            spacing: Theme.smallGap

            TabBar {
                id: toggles
                Script { type: "ScreenTabToggles"; fields: ({ screenNames: ["DriverDetailScreen", "DriverTraitsScreen", "DriverCareerScreen"] }) }
                Tab { id: profileTab; textKey: "Driver.Tab.Profile" }
                Tab { id: traitsTab; textKey: "Driver.Tab.Traits" }
                Tab { id: careerTab; textKey: "Driver.Tab.Career" }
            }
            FlatButton { id: teamButton; textKey: "Driver.ViewTeam"; icon: "flag" }
            FlatButton { id: actionButton; textKey: "Driver.Edit"; icon: "edit" }
        }
        Item { id: body; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
