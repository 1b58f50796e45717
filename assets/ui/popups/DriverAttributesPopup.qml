import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    cardWidth: 520

    Script { type: "DriverAttributesPopup"; fields: ({ coversScreen: false }) }

    PersonCard { id: personCard; padding: Theme.gap; showsMarkers: false }
    DriverStatStepper { id: attributes; large: true; spacing: 12 }
    Note { Layout.fillWidth: true; wraps: true; textKey: "Driver.Attributes.Legend" }
    PrimaryButton { id: closeButton; Layout.alignment: Qt.AlignRight; textKey: "Common.Close" }
}
