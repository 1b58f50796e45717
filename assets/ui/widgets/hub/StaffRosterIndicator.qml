import QtQuick
import QtQuick.Layouts
import Undercut

// What the staff need from the player.
VStack {
    Layout.fillHeight: false

    Script { type: "StaffRosterIndicator" }

    HubNotice { id: readyBadge; textKey: "Hub.ContractEnding" }
    HubNotice { id: statusBadge; textKey: "Hub.StandIn" }
}
