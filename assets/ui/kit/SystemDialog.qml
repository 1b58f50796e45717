import QtQuick
import QtQuick.Layouts
import Undercut

// The alert behind `SystemDialog::Show`.
PopupFrame {
    z: 1000
    cardWidth: 600

    Script {
        type: "SystemDialog"
        fields: ({ buttons: [first, second, third], buttonLabels: [first.label, second.label, third.label] })
    }
    Paragraph { id: messageLabel; color: Theme.quietText }
    HStack {
        layoutDirection: Qt.RightToLeft

        PrimaryButton { id: first; Layout.fillWidth: true }
        Button { id: second; Layout.fillWidth: true }
        Button { id: third; Layout.fillWidth: true }
    }
}
