import QtQuick
import QtQuick.Layouts
import Undercut

// Leads to next year's car once work on it can start, and counts the races until then.
ButtonBase {
    Layout.fillWidth: true
    Layout.maximumWidth: implicitWidth
    implicitWidth: face.implicitWidth + 2 * 12
    color: "#40000000"
    disabledOpacity: 0.7

    Script { type: "MidSeasonReviewButton" }
    Script { type: "ScreenLinkButton"; fields: ({ screenName: "InvestmentScreen" }) }

    HStack {
        id: face
        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        spacing: Theme.smallGap
        Icon { id: readyObject; name: "trending_up"; size: 22; color: Theme.positive }
        Icon { id: countdownObject; name: "lock_clock"; size: 22 }
        VStack {
            spacing: 0
            Strong { textKey: "Tab.Development"; font.pixelSize: Theme.smallSize }
            Note { id: countdownText; font.pixelSize: Theme.captionSize }
        }
    }
}
