import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    titleKey: "PersonEditor.BirthDate"

    Script { type: "DatePickerPanel"; fields: ({ coversScreen: false }) }

    HStack {
        PickerWheel { id: dayWheel; itemType: "PickerNumberLabel"; Layout.preferredWidth: 112 }
        PickerWheel { id: monthWheel }
        PickerWheel { id: yearWheel; itemType: "YearPickerItem"; Layout.preferredWidth: 144 }
    }
    HStack {
        Spacer {}
        Button { id: cancelButton; textKey: "Common.Cancel" }
        PrimaryButton { id: confirmButton; textKey: "Common.Confirm" }
    }
}
