import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component Event: RaceEventPanel {
        Layout.fillHeight: true
        showsKeyParts: false
        titleSize: Theme.numberSize
    }

    topInset: Theme.barHeight
    bottomInset: Theme.barHeight
    sideInset: 96

    Script { type: "EventTitleCardScreen"; fields: ({ screenId: "RoundUp.Title", excludeFromHistory: true, headingText: headingText, cards: [firstCard, secondCard] }) }
    VStack {
        anchors.fill: parent
        spacing: Theme.margin

        BigNumber { id: headingText; font.pixelSize: 40 }
        HStack {
            Event { id: firstCard }
            Event { id: secondCard }
        }
        Bar { id: progressBar }
    }
}
