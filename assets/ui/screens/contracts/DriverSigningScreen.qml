import QtQuick
import Undercut

ScreenFrame {
    Script { type: "DriverSigningScreen"; fields: Object.assign({ screenId: "Signing.Title", excludeFromHistory: true }, choice.sharedFields) }

    SeatChoice { id: choice }
}
