import QtQuick
import QtQuick.Layouts
import Undercut

// One save slot: its career, or an invitation to start one.
Card {
    id: root

    component Choice: Button {
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        color: accented ? Theme.accent : Theme.raised
        textColor: accented ? Theme.darkText : Theme.text

        property bool accented
    }
    component Tool: ButtonBase {
        property alias icon: glyph.name
        property alias textKey: word.textKey

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 56
        color: Theme.withAlpha(Theme.bar, 0.5)

        Icon { id: glyph; y: 8; anchors.horizontalCenter: parent.horizontalCenter; size: 20; color: Theme.text }
        Note { id: word; x: 4; y: 31; width: parent.width - 8; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 13 }
    }

    property bool showsActions: true
    property bool leads // The slot that the player most likely wants.

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    Script { type: "SaveSlotActions" }
    CardTint { id: tint }
    VStack {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.smallGap

        HStack {
            Layout.preferredHeight: 20
            Layout.fillHeight: false

            Caption { id: titleText }
            Badge { id: mostRecentMarker; textKey: "Slots.MostRecent"; color: Theme.lightRow; textColor: Theme.darkText; implicitWidth: label.implicitWidth + 24 }
        }
        VStack {
            id: usedView

            VStack {
                spacing: 2

                BigNumber { id: teamNameText; font.pixelSize: Theme.numberSize; minimumPixelSize: Theme.captionSize }
                Label { id: playerNameText; color: Theme.quietText }
            }
            TintedTextureImage { id: liveryImage; Layout.fillWidth: true; Layout.fillHeight: true; implicitWidth: 1; implicitHeight: 1 }
            HStack {
                ChampionshipIconImage { id: championshipIcon; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
                VStack {
                    spacing: 2

                    Title { id: seasonText }
                    Note { id: championshipText }
                }
            }
            Divider {}
            HStack {
                Caption { textKey: "Slots.SavedAt" }
                Note { id: saveTimeText; Layout.fillWidth: false }
            }
            Note { id: backupHint; textKey: "Slots.Backup.Hint"; color: Theme.warning; wrapMode: Text.Wrap }
            VStack {
                visible: root.showsActions
                spacing: Theme.smallGap

                HStack {
                    spacing: Theme.smallGap

                    Tool { id: copyButton; icon: "content_copy"; textKey: "Slots.Copy" }
                    Tool { id: uploadButton; icon: "cloud_upload"; textKey: "Cloud.Upload" }
                    Tool { id: deleteButton; icon: "delete"; textKey: "Slots.Delete" }
                }
                Choice { id: loadButton; accented: root.leads; icon: "play_arrow"; textKey: "Slots.Load" }
            }
        }
        VStack {
            id: damagedView

            BigNumber { id: damagedTitle; font.pixelSize: Theme.numberSize; minimumPixelSize: 10; color: Theme.warning }
            Paragraph { id: damagedText; Layout.fillHeight: true; color: Theme.quietText; font.pixelSize: 13 }
            VStack {
                visible: root.showsActions
                spacing: Theme.smallGap

                Paragraph { textKey: "Slots.Damaged.Hint"; color: Theme.quietText; Layout.bottomMargin: Theme.smallGap }
                Choice { id: restoreButton; icon: "cloud_download"; textKey: "Cloud.Download" }
                HStack {
                    spacing: Theme.smallGap

                    Choice { id: discardButton; icon: "delete"; textKey: "Slots.Delete" }
                    Choice { id: replaceButton; icon: "add"; textKey: "Slots.New" }
                }
            }
        }
        VStack {
            id: emptyView

            BigNumber { textKey: "Slots.Empty"; font.pixelSize: Theme.numberSize; color: root.leads ? Theme.text : Theme.quietText }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                // A car in bare primer, waiting for its colours.
                Item {
                    anchors.centerIn: parent
                    width: parent.width
                    height: width * 0.26
                    opacity: root.leads ? 1 : 0.45

                    Picture { anchors.fill: parent; source: "Liveries/Chassis" }
                    Picture { anchors.fill: parent; source: "Liveries/Body"; color: "#76829c" }
                    Picture { anchors.fill: parent; source: "Liveries/Wings"; color: "#4a5570" }
                    Picture { anchors.fill: parent; source: "Liveries/Finish" }
                }
            }
            VStack {
                visible: root.showsActions
                spacing: Theme.smallGap

                Paragraph { textKey: "Slots.Empty.Hint"; color: Theme.quietText; Layout.bottomMargin: Theme.smallGap }
                Choice { id: downloadButton; icon: "cloud_download"; textKey: "Cloud.Download" }
                Choice { id: newCareerButton; accented: root.leads; icon: "add"; textKey: "Slots.New" }
            }
        }
    }
}
