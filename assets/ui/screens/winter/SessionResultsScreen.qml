import QtQuick
import Undercut

ScreenFrame {
    Script { type: "SessionResultsScreen"; fields: ({ screenId: "Winter.Step.12", excludeFromHistory: true }) }

    VStack {
        anchors.fill: parent

        Bar { id: progressBar }
        HStack {
            id: columns

            TestColumn {}
            TestColumn {}
        }
    }
}
