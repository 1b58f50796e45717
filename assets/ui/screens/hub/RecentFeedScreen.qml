import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script {
        type: "RecentFeedScreen"
        fields: ({ screenId: "Tab.Feed", defaultHudStatus: TabSet.Home, backGoesHome: true, scrollView: list })
    }

    HStack {
        anchors.fill: parent

        ItemList {
            id: list
            spacing: Theme.smallGap
            emptyKey: "Feed.Empty"
            emptyIcon: "forum"

            ToggleGroup {}

            row: CardToggle {
                Layout.fillWidth: true
                implicitHeight: senderView.implicitHeight + 2 * 12

                Script { type: "RecentFeedItemView" }

                HStack {
                    anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                    spacing: Theme.smallGap
                    FeedSenderView {
                        id: senderView
                        pictureSize: 60
                        Paragraph { id: contentText; color: Theme.quietText; font.pixelSize: Theme.smallSize }
                    }
                    VStack {
                        Layout.fillWidth: false
                        Layout.preferredWidth: 76
                        spacing: Theme.smallGap
                        Note { id: ageText; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.captionSize }
                        Rectangle { id: unreadMarker; Layout.alignment: Qt.AlignRight; implicitWidth: 12; implicitHeight: 12; radius: 6; color: Theme.negative }
                    }
                }
            }
        }

        Card {
            id: detailPane
            Layout.preferredWidth: 680
            Layout.fillHeight: true

            Icon { anchors { right: parent.right; top: parent.top; margins: 32 } name: "format_quote"; size: 96; opacity: 0.15 }
            VStack {
                anchors { fill: parent; margins: 40; bottomMargin: Theme.margin }
                spacing: Theme.margin
                VStack {
                    spacing: 32
                    AppearAnimator { id: detailAnimator }
                    FeedSenderView { id: detailSender; pictureSize: 160 }
                    Paragraph {
                        id: detailContentText
                        Layout.fillHeight: true
                        font { pixelSize: Theme.numberSize; weight: Font.Medium }
                        fontSizeMode: Text.Fit
                        Script { type: "LinkedTextHandler" }
                    }
                }
                Divider {}
                HStack {
                    spacing: Theme.smallGap
                    Icon { name: "schedule"; size: 18 }
                    Note { id: detailAgeText }
                    Note { id: unreadText; horizontalAlignment: Text.AlignRight }
                }
            }
        }
    }
}
