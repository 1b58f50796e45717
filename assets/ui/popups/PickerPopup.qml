import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    titleKey: "PersonEditor.Country"
    cardWidth: 720

    Script { type: "PickerPopup"; fields: ({ coversScreen: false }) }

    HStack {
        PickerWheel { id: regionWheel; Layout.preferredWidth: 224 }
        PickerWheel { id: countryWheel; itemType: "CountryPickerItem" }
    }
    HStack {
        Spacer {}
        Button { id: cancelButton; textKey: "Common.Cancel" }
        PrimaryButton { id: confirmButton; textKey: "Common.Confirm" }
    }
}
