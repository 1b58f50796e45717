import QtQuick
import QtQuick.Layouts
import Undercut

// One day of the calendar.
Rectangle {
    id: root

    property bool inMonth
    property bool raceDay
    property bool sunday
    property bool highlighted

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: Theme.controlRadius
    opacity: inMonth ? 1 : 0.3
    color: highlighted ? Theme.accent : raceDay ? Theme.withAlpha(Theme.negative, 0.3) : sunday ? Theme.raised : "#08ffffff"

    Behavior on color { ColorAnimation { duration: Theme.quick / 2 } }

    Script { type: "CalendarDayCell" }

    Title {
        id: dayText
        anchors { fill: parent; leftMargin: 12 }
        color: root.highlighted ? Theme.darkText : root.raceDay ? Theme.text : Theme.quietText
    }
    Icon {
        anchors { right: parent.right; rightMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }
        name: root.raceDay ? "sports_score" : ""
        color: dayText.color
    }
}
