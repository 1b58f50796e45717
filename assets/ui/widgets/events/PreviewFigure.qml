import QtQuick
import QtQuick.Layouts
import Undercut

// A value that is being counted, with its change beside it.
HStack {
    property alias value: figure
    property alias change: difference

    Layout.fillHeight: false
    spacing: Theme.smallGap

    BigNumber { id: figure; Layout.fillWidth: false; Layout.alignment: Qt.AlignBaseline; font.pixelSize: 40 }
    Title { id: difference; Layout.alignment: Qt.AlignBaseline }
}
