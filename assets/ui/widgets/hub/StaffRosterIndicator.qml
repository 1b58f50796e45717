import QtQuick
import Undercut

// What the staff need from the player.
VStack {
    Script { type: "StaffRosterIndicator" }

    HubNotice { id: readyBadge; textKey: "Hub.ContractEnding" }
    HubNotice { id: statusBadge; textKey: "Hub.StandIn" }
}
