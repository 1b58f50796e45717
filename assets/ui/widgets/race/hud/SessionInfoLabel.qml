import QtQuick
import QtQuick.Layouts
import Undercut

HStack {
    readonly property bool shown: infoObject.visible

    Layout.fillWidth: false

    Script { type: "SessionInfoLabel"; fields: ({ captionText: progress.caption, lapsText: progress.value }) }

    HStack {
        id: infoObject

        Layout.fillWidth: false
        spacing: Theme.smallGap
        visible: false

        Script { type: "TrackInfoPanel" }

        WeatherIcon { id: weatherIcon; size: 28 }
        Strong { id: nameText; Layout.fillWidth: false; Layout.rightMargin: Theme.gap }
        Stat { id: progress; Layout.fillWidth: false; spacing: 0; valueSize: 20 }
    }
}
