import QtQuick
import QtQuick.Layouts
import Undercut

// What the drivers need from the player.
VStack {
    Layout.fillHeight: false

    Script { type: "TeamDriverBadges" }

    HubNotice { id: pointsBadge; textKey: "Hub.PointsToSpend"; color: Theme.positive }
    HubNotice { id: statusBadge; textKey: "Hub.StandIn" }
}
