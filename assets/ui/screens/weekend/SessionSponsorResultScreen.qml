import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    property bool hasDeal // Set by the behaviour.

    topInset: Theme.margin
    bottomInset: Theme.margin

    Script {
        type: "SessionSponsorResultScreen"
        fields: ({ screenId: "SponsorTarget.Title", backgroundKind: BackgroundKind.TrackFlyby, showLetterbox: false, excludeFromHistory: true })
    }
    NextRacePanel {
        id: racePanel
        anchors { left: parent.left; bottom: parent.bottom }
        width: 560
        height: 496
        color: Theme.glass
    }
    CardColumn {
        anchors { right: parent.right; bottom: parent.bottom }
        width: 480
        color: Theme.glass

        VStack {
            spacing: 4
            Caption { textKey: "Intro.UpNext" }
            BigNumber { id: sessionTypeText; font.pixelSize: Theme.numberSize }
        }
        Paragraph { textKey: "SponsorTarget.Reminder"; color: Theme.quietText; visible: root.hasDeal }
        SponsorOfferRow { id: offerRow; Layout.fillWidth: true; Layout.preferredHeight: 200; large: true; visible: root.hasDeal }
        PrimaryButton { id: continueButton; Layout.fillWidth: true; textKey: "SponsorTarget.ToGrid" }
    }
}
