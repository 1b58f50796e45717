import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script {
        type: "DriverCareerScreen"
        fields: Object.assign({ racesText: races.value, winsText: wins.value, podiumsText: podiums.value, titlesText: titles.value }, frame.sharedFields)
    }

    component Total: Card {
        property alias icon: glyph.name
        property alias textKey: stat.textKey
        property alias value: stat.value

        Layout.fillWidth: true
        implicitHeight: 96

        HStack {
            anchors { fill: parent; margins: Theme.gap }
            Icon { id: glyph; size: 36 }
            Stat { id: stat; valueSize: Theme.numberSize }
        }
    }

    DriverFrame {
        id: frame

        VStack {
            anchors.fill: parent

            HStack {
                Total { id: races; icon: "sports_score"; textKey: "Driver.Career.Races" }
                Total { id: wins; icon: "looks_one"; textKey: "Widget.Career.Wins" }
                Total { id: podiums; icon: "leaderboard"; textKey: "Widget.Career.Podiums" }
                Total { id: titles; icon: "emoji_events"; textKey: "Driver.Career.Titles" }
            }
            CardColumn {
                Layout.fillHeight: true
                padding: Theme.gap
                spacing: 4
                CareerSeasonHeader {}
                ItemList { id: seasons; emptyKey: "Driver.Career.Empty"; emptyIcon: "history"; row: CareerSeasonRow {} }
            }
        }
    }
}
