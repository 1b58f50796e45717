import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    cardWidth: 480

    Script { type: "TraitPopup"; fields: ({ coversScreen: false }) }

    TraitView { id: view; Layout.fillWidth: true }
    PrimaryButton { id: closeButton; Layout.alignment: Qt.AlignRight; textKey: "Common.Close" }
}
