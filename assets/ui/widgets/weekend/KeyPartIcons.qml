import QtQuick
import QtQuick.Layouts
import Undercut

// The parts that matter most at a circuit, side by side under a caption.
VStack {
    component KeyPart: VStack {
        property alias sign: sign
        property alias caption: caption

        // The three share the row evenly, so that a long name does not squeeze a short one into breaking.
        Layout.fillWidth: true
        Layout.preferredWidth: 104
        Layout.maximumWidth: 104
        spacing: 2

        PartIcon { id: sign; Layout.alignment: Qt.AlignHCenter }
        Label { id: caption; wraps: true; font.pixelSize: Theme.captionSize; horizontalAlignment: Text.AlignHCenter }
    }

    spacing: Theme.smallGap

    Script {
        type: "KeyPartIcons"
        fields: ({
            chips: [first, second, third],
            icons: [first.sign, second.sign, third.sign],
            names: [first.caption, second.caption, third.caption]
        })
    }
    Caption { textKey: "Weekend.KeyParts" }
    HStack {
        Layout.minimumHeight: 50
        spacing: Theme.smallGap

        KeyPart { id: first }
        KeyPart { id: second }
        KeyPart { id: third }
        Note { id: noneObject; textKey: "Weekend.KeyParts.None" }
    }
}
