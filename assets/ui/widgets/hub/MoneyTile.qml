import QtQuick
import QtQuick.Layouts
import Undercut

// A sum of money, large under its caption; further children go below it. Wire the sum as `tile.value`.
CardColumn {
    property alias textKey: stat.textKey
    property alias caption: stat.caption
    property alias value: stat.value
    property alias valueSize: stat.valueSize

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    padding: Theme.gap
    spacing: Theme.smallGap
    color: Theme.background

    Stat { id: stat; valueSize: Theme.numberSize }
}
