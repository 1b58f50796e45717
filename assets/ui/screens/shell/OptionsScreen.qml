import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    property int languageIndex

    component Option: Card {
        id: option

        default property alias control: row.data
        property string icon
        property string titleKey

        Layout.fillWidth: true
        implicitHeight: 104

        HStack {
            id: row
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }

            Icon { name: option.icon; size: 40; color: Theme.accent }
            VStack {
                spacing: 2

                Title { textKey: option.titleKey }
                Paragraph { textKey: option.titleKey + ".Note"; color: Theme.quietText; font.pixelSize: Theme.smallSize }
            }
        }
    }

    Script { type: "OptionsScreen"; fields: ({ screenId: "Menu.Options", excludeFromHistory: true, backgroundKind: BackgroundKind.SecondClip }) }

    VStack {
        anchors.centerIn: parent
        width: 840

        Option { icon: "music_note"; titleKey: "Options.Music"; Switch { id: musicToggle } }
        Option { icon: "volume_up"; titleKey: "Options.Effects"; Switch { id: effectsToggle } }
        Option { icon: "blur_on"; titleKey: "Options.ImageEffects"; Switch { id: imageEffectToggle } }
        Option {
            icon: "translate"
            titleKey: "Options.Language"

            IconButton { id: previousLanguageButton; icon: "chevron_left" }
            VStack {
                Layout.fillWidth: false
                spacing: Theme.smallGap

                Title { id: languageNameText; Layout.preferredWidth: 160; horizontalAlignment: Text.AlignHCenter }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 6

                    Repeater {
                        model: 7

                        Rectangle { width: 8; height: 8; radius: 4; color: index === root.languageIndex ? Theme.accent : Theme.raised }
                    }
                }
            }
            IconButton { id: nextLanguageButton; icon: "chevron_right" }
        }
        HStack {
            Caption { id: versionText }
            Button { id: contactButton; textKey: "Options.Contact"; icon: "mail" }
        }
    }
}
