import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    cardWidth: 960
    cardHeight: Math.min(640, 168 + list.contentLength)

    Script { type: "PlatformListPopup"; fields: ({ coversScreen: false, rows: list.contentItem }) }
    Component {
        id: rowPrefab

        Card {
            id: entry

            property string heading
            property string detail
            property bool earned
            property bool record

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 72
            color: earned ? Theme.raised : Theme.background

            HStack {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

                Icon { name: entry.record ? "leaderboard" : entry.earned ? "emoji_events" : "lock"; size: 32; color: entry.earned ? Theme.accent : Theme.quietText }
                VStack {
                    spacing: 0

                    Strong { text: entry.heading }
                    Paragraph { text: entry.detail; color: Theme.quietText; font.pixelSize: Theme.smallSize; lineHeight: 1 }
                }
            }
        }
    }

    Title { id: titleText }
    ScrollList { id: list; columns: 2; spacing: Theme.smallGap }
    PrimaryButton { id: closeButton; Layout.alignment: Qt.AlignRight; textKey: "Common.Close" }
}
