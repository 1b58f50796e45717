import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    Script {
        type: "TwoButtonPopup"
        fields: ({ coversScreen: false, firstLabel: firstButton.label, secondLabel: secondButton.label })
    }

    Title { id: titleText }
    Paragraph { id: messageText; color: Theme.quietText }
    HStack {
        Layout.topMargin: Theme.smallGap

        Spacer {}
        Button { id: firstButton }
        PrimaryButton { id: secondButton }
    }
}
