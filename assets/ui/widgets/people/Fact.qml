import QtQuick
import QtQuick.Layouts
import Undercut

// A small `Stat` that takes an equal share of its row.
Stat {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    valueSize: Theme.textSize
}
