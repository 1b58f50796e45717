import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    // Set by the behaviour.
    property bool hasDeal
    property bool met
    readonly property color verdictColour: met ? Theme.positive : Theme.negative

    Script { type: "SessionSponsorBriefingScreen"; fields: ({ screenId: "SponsorTarget.Title", positionText: bestCar.value }) }
    HStack {
        anchors.fill: parent

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.hasDeal

            CardTint { color: root.verdictColour; strength: 0.14 }
            VStack {
                anchors { fill: parent; margins: Theme.margin }
                spacing: Theme.margin

                HStack {
                    Layout.fillHeight: false

                    Icon { name: root.met ? "check_circle" : "cancel"; size: 64; color: root.verdictColour }
                    VStack {
                        spacing: 2
                        Caption { id: sessionTypeText }
                        BigNumber { textKey: root.met ? "SponsorTarget.Met" : "SponsorTarget.Missed"; font.pixelSize: 40 }
                    }
                    Stat {
                        id: bestCar
                        Layout.preferredWidth: 136
                        Layout.fillWidth: false
                        textKey: "SponsorTarget.BestCar"
                        valueSize: Theme.heroSize
                        horizontalAlignment: Text.AlignRight
                    }
                }
                Paragraph { textKey: root.met ? "SponsorTarget.Met.Note" : "SponsorTarget.Missed.Note"; color: Theme.quietText }
                SponsorOfferRow { id: offerRow; Layout.fillWidth: true; Layout.fillHeight: true; large: true }
            }
        }
        NextRacePanel { id: racePanel; Layout.preferredWidth: 560; Layout.fillHeight: true }
    }
}
