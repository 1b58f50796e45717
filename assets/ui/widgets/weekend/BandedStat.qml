import QtQuick
import QtQuick.Layouts
import Undercut

// A `Stat` with pips that say where it lies on its scale.
Stat {
    property alias band: pips.value
    property alias bandCount: pips.count
    property alias marksBand: pips.marksOne

    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop

    Pips { id: pips; Layout.topMargin: 4; count: 3; pipSize: Qt.size(14, 6); color: Theme.text }
}
