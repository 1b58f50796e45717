import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    titleKey: "Slots.Copy.Title"
    cardWidth: 900
    cardHeight: 560

    Script { type: "SaveSlotPopup"; fields: ({ coversScreen: false }) }

    HStack {
        SaveSlotCard { id: sourceCard; showsActions: false; color: Theme.background }
        Icon { name: "arrow_forward"; size: 40 }
        SaveSlotCard { id: destinationCard; showsActions: false; color: Theme.background }
    }
    HStack {
        Caption { textKey: "Slots.Copy.To"; Layout.fillWidth: false }
        OptionSelector { id: destinationSelector; Layout.preferredWidth: 240 }
        Spacer {}
        Button { id: cancelButton; textKey: "Common.Cancel" }
        PrimaryButton { id: confirmButton; textKey: "Slots.Copy" }
    }
}
