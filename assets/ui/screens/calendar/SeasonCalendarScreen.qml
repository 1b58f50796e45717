import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component Finish: HStack {
        property alias driverText: driverText
        property alias positionText: positionText

        Label { id: driverText }
        Title { id: positionText; Layout.preferredWidth: 64; horizontalAlignment: Text.AlignRight }
    }

    Script {
        type: "SeasonCalendarScreen"
        fields: ({ screenId: "Tab.Calendar", defaultHudStatus: TabSet.Season, backGoesHome: true, scrollView: rows })
    }
    ItemList {
        id: rows
        anchors.fill: parent
        horizontal: true
        spacing: Theme.gap
        row: Card {
            id: card

            // Set by the behaviour.
            property bool isPast
            property bool isCurrent

            Layout.fillHeight: true
            implicitWidth: isCurrent ? 360 : 264
            color: isCurrent ? Theme.raised : Theme.card
            border { width: isCurrent ? 2 : 1; color: isCurrent ? Theme.accent : Theme.outline }

            Script {
                type: "LastRaceSummaryPanel"
                fields: ({
                    driverTexts: [firstFinish.driverText, secondFinish.driverText],
                    positionTexts: [firstFinish.positionText, secondFinish.positionText]
                })
            }
            VStack {
                anchors { fill: parent; margins: Theme.gap }
                spacing: 12

                HStack {
                    Layout.fillHeight: false

                    VStack {
                        spacing: 2
                        Caption { id: roundText }
                        Strong { id: dateText }
                    }
                    Badge { visible: card.isCurrent; textKey: "SeasonCalendar.Next"; color: Theme.accent; textColor: Theme.darkText }
                    Icon { visible: card.isPast; name: "sports_score" }
                }
                CircuitFlagImage { id: venueImage; Layout.fillWidth: true; Layout.preferredHeight: card.height / 4; opacity: card.isPast ? 0.45 : 1 }
                CircuitHeading { id: heading; Layout.fillHeight: false; titleSize: card.isCurrent ? Theme.titleSize : 18 }
                CircuitImage { id: circuitImage; Layout.fillWidth: true; Layout.fillHeight: true; color: card.isPast ? Theme.quietText : Theme.text }
                Divider {}
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 80

                    KeyPartIcons { id: keyParts; width: parent.width; visible: !card.isPast }
                    VStack {
                        width: parent.width
                        spacing: 4
                        visible: card.isPast

                        Caption { textKey: "SeasonCalendar.Result" }
                        Finish { id: firstFinish }
                        Finish { id: secondFinish }
                    }
                }
            }
        }
    }
}
