import QtQuick
import QtQuick.Layouts
import Undercut

// A small `Stat` that takes an equal share of its row. Its foot keeps to the row's foot, so that beside a caption
// that takes two lines the figures still read along one line.
Stat {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignBottom
    valueSize: Theme.textSize
}
