import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component Choice: CardButton {
        id: choice

        property string icon
        property string titleKey
        property string noteKey
        property bool main

        Layout.fillWidth: true
        implicitHeight: 88
        chevron: false
        color: main ? Theme.accent : Theme.card

        HStack {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }

            Icon { name: choice.icon; size: 36; color: choice.main ? Theme.darkText : Theme.accent }
            VStack {
                spacing: 0

                Title { textKey: choice.titleKey; color: choice.main ? Theme.darkText : Theme.text }
                Label { textKey: choice.noteKey; font.pixelSize: Theme.smallSize; color: choice.main ? Theme.darkText : Theme.quietText }
            }
            Icon { name: "chevron_right"; color: choice.main ? Theme.darkText : Theme.quietText }
        }
    }

    sideInset: 64

    component Series: VStack {
        property alias icon: icon
        property alias nameKey: name.textKey

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: Theme.smallGap

        ChampionshipIconImage { id: icon; Layout.alignment: Qt.AlignHCenter }
        Label { id: name; wraps: true; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.smallSize; color: Theme.quietText }
    }

    Script {
        id: logic
        type: "LinksScreen"
        fields: ({
            backgroundKind: BackgroundKind.MenuClip,
            seriesIcons: [lowest.icon, middle.icon, top.icon],
            linkButtons: [siteButton, communityButton, newsButton]
        })
    }

    VStack {
        anchors.verticalCenter: parent.verticalCenter
        width: 480

        Wordmark {}
        Paragraph { Layout.bottomMargin: Theme.margin; textKey: "Menu.Tagline"; color: Theme.quietText; font.pixelSize: 18 }
        Choice {
            id: careerButton
            main: true
            icon: "emoji_events"
            titleKey: "Menu.Career"
            noteKey: "Menu.Career.Note"
            onClicked: logic.send("OpenSaveSlots")
        }
        Choice {
            id: singleEventButton
            icon: "sports_score"
            titleKey: "Menu.SingleEvent"
            noteKey: "Menu.SingleEvent.Note"
            onClicked: logic.send("StartQuickRace")
        }
        HStack {
            spacing: Theme.smallGap

            Button { id: optionsButton; Layout.fillWidth: true; textKey: "Menu.Options"; icon: "settings"; onClicked: logic.send("OpenMenuScreen") }
            Button { id: achievementsButton; Layout.fillWidth: true; textKey: "Menu.Achievements"; icon: "military_tech"; onClicked: logic.send("ShowAchievements") }
            Button { id: exitButton; Layout.fillWidth: true; textKey: "Menu.Exit"; icon: "power_settings_new"; onClicked: logic.send("Quit") }
        }
        // The game's pages, each shown only when its address is set.
        HStack {
            FlatButton { id: siteButton; textKey: "Menu.Link.1"; icon: "public"; onClicked: logic.send("OpenLink1") }
            FlatButton { id: communityButton; textKey: "Menu.Link.2"; icon: "forum"; onClicked: logic.send("OpenLink2") }
            FlatButton { id: newsButton; textKey: "Menu.Link.3"; icon: "announcement"; onClicked: logic.send("OpenLink3") }
        }
        // The ladder of the career, where a window nearer square leaves room for it.
        VStack {
            id: tabletObject

            Layout.topMargin: Theme.margin
            spacing: Theme.gap

            Caption { textKey: "Menu.Series" }
            HStack {
                spacing: Theme.gap

                Series { id: lowest; nameKey: "Championship.Lowest.Name" }
                Series { id: middle; nameKey: "Championship.Middle.Name" }
                Series { id: top; nameKey: "Championship.Top.Name" }
            }
        }
    }
}
