import QtQuick
import QtQuick.Layouts
import Undercut

// How the academy works, in three steps.
HStack {
    Repeater {
        model: ["person_search", "query_stats", "history_edu"]
        Card {
            Layout.fillWidth: true
            implicitHeight: 128

            HStack {
                anchors { fill: parent; margins: 20 }
                Icon { name: modelData; size: 48; color: Theme.link }
                VStack {
                    spacing: 4
                    Strong { textKey: "Academy.Step." + (index + 1) + ".Title" }
                    Paragraph { textKey: "Academy.Step." + (index + 1) + ".Text"; color: Theme.quietText; font.pixelSize: Theme.smallSize }
                }
            }
        }
    }
}
