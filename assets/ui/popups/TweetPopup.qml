import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    id: root

    property bool awaited // Links lead nowhere then, and do not look as if they did.

    cardWidth: 640

    Script { type: "TweetPopup"; fields: ({ coversScreen: false }) }

    VStack {
        AppearAnimator { id: fadeIn }

        HStack {
            FeedSenderView { id: senderView }
            Icon { Layout.alignment: Qt.AlignTop; name: "forum"; size: 28; opacity: 0.6 }
        }
        Paragraph {
            id: bodyText
            // Most posts then leave the button where it was.
            Layout.minimumHeight: 116
            font.pixelSize: 20
            linkColor: root.awaited ? color : Theme.link
            Script { type: "LinkedTextHandler" }
        }
        CardColumn {
            id: traitPanel
            padding: Theme.gap
            color: Theme.background
            HStack {
                Picture { id: traitIcon }
                VStack {
                    spacing: 2
                    Caption { id: traitCaption }
                    Title { id: traitNameText }
                    Paragraph { id: traitDescriptionText; color: Theme.quietText; linkColor: color; font.pixelSize: Theme.smallSize }
                }
            }
        }
    }
    PrimaryButton { id: closeButton; Layout.alignment: Qt.AlignRight; textKey: "Common.Continue" }
}
