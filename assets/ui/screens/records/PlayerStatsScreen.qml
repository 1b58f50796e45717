import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "PlayerStatsScreen"; fields: ({ screenId: "Tab.Principal", defaultHudStatus: TabSet.Business, backGoesHome: true }) }

    HStack {
        anchors.fill: parent

        Card {
            Layout.preferredWidth: 344
            Layout.fillHeight: true

            CardTint { id: levelTint }
            VStack {
                anchors { fill: parent; margins: Theme.margin }
                spacing: Theme.smallGap

                PortraitHolder { id: portrait; Layout.fillWidth: true; Layout.fillHeight: true }
                Title { id: nameText; font.pixelSize: 28; minimumPixelSize: Theme.captionSize; wraps: true }
                HStack {
                    Layout.fillHeight: false

                    Strong { id: levelText }
                    Note { id: levelProgressText; horizontalAlignment: Text.AlignRight }
                }
                Bar { id: levelBar }
                HStack {
                    Layout.fillHeight: false
                    Layout.topMargin: Theme.smallGap

                    Strong { id: playerTypeText }
                    Note { id: playTimeText; horizontalAlignment: Text.AlignRight }
                }
                Button { id: recordsButton; Layout.fillWidth: true; Layout.topMargin: Theme.smallGap; textKey: "Menu.Leaderboards"; icon: "leaderboard" }
            }
        }
        ItemList {
            id: figures
            columns: 4
            spacing: Theme.smallGap
            row: Card {
                id: tile

                property string captionKey
                property string glyph
                property string figure

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.columnSpan: glyph === "handshake" ? 2 : 1
                implicitHeight: Math.floor((figures.height - 4 * Theme.smallGap) / 5)

                VStack {
                    anchors { left: parent.left; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                    spacing: 4

                    HStack {
                        BigNumber { text: tile.figure; font.pixelSize: Theme.numberSize }
                        Icon { name: tile.glyph; size: 28; color: Theme.accent }
                    }
                    Note { textKey: tile.captionKey }
                }
            }
        }
    }
}
