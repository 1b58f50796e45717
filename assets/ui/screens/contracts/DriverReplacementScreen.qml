import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "DriverReplacementScreen"; fields: Object.assign({ screenId: "Signing.Graduate.Title", backEnabled: false }, choice.sharedFields) }

    SeatChoice {
        id: choice
        Button { id: declineButton; Layout.fillWidth: true; Layout.topMargin: Theme.smallGap; textKey: "Signing.Graduate.Decline"; icon: "close" }
    }
}
