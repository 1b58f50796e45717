import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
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
            // Most posts then leave the button where it was. Not bound to the trait panel's visibility, which
            // follows the popup's own and would change the layout while it is being laid out.
            Layout.minimumHeight: 96
            font.pixelSize: Theme.titleSize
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
                    Paragraph { id: traitDescriptionText; color: Theme.quietText; font.pixelSize: Theme.smallSize }
                }
            }
        }
    }
    PrimaryButton { id: closeButton; Layout.alignment: Qt.AlignRight; textKey: "Common.Continue" }
}
