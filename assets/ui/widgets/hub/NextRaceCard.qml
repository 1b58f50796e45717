import QtQuick
import QtQuick.Layouts
import Undercut

// Where and when the next race is; it leads to the calendar.
CardButton {
    chevron: false

    Script { type: "NextRaceCard"; fields: ({ countdownText: countdown.label }) }
    Script { type: "ScreenLinkButton"; fields: ({ screenName: "SeasonCalendarScreen" }) }

    HStack {
        id: raceObject
        anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.margin }
        spacing: Theme.smallGap
        VStack {
            spacing: 4
            HStack {
                spacing: Theme.smallGap
                CountryFlagImage { id: flag; implicitWidth: 27; implicitHeight: 18 }
                Caption { textKey: "Hub.NextRace" }
            }
            Title { id: circuitText }
            Note { id: dateText }
            Badge { id: countdown; Layout.topMargin: Theme.smallGap; implicitWidth: label.implicitWidth + 24; implicitHeight: 26; color: Theme.raised; textColor: Theme.accent }
        }
        CircuitImage { id: circuitImage; Layout.preferredWidth: 160; Layout.fillHeight: true }
    }
    HStack {
        id: seasonOverObject
        anchors { fill: parent; margins: Theme.margin }
        Icon { name: "sports_score"; size: 72; color: Theme.text }
        VStack {
            spacing: 4
            Title { textKey: "Hub.SeasonOver" }
            Paragraph { textKey: "Hub.SeasonOverHint"; color: Theme.quietText; font.pixelSize: Theme.smallSize }
        }
    }
}
