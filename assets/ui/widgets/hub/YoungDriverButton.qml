import QtQuick
import Undercut

// Leads to the academy's prospects, if there are any.
HubShortcut {
    icon: "school"
    textKey: "Hub.Prospects"

    Script { type: "YoungDriverButton" }
    Script { type: "ScreenLinkButton"; fields: ({ screenName: "YoungDriverListScreen" }) }
}
