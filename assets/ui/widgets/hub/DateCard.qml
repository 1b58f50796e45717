import QtQuick
import QtQuick.Layouts
import Undercut

// Where the calendar is heading.
Card {
    color: Theme.raised

    Script { type: "DateCard" }
    AppearAnimator {}

    HStack {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        CountryFlagImage { id: flag; implicitWidth: 60; implicitHeight: 40 }
        Icon { id: weekIcon; name: "event"; size: 40 }
        VStack {
            spacing: 0
            Title { id: titleText }
            Note { id: dateText }
        }
    }
}
