import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    topInset: Theme.margin
    bottomInset: Theme.margin

    Script {
        type: "SeasonIntroScreen"
        fields: ({ screenId: "Intro.Title", backgroundKind: BackgroundKind.TrackFlyby, showLetterbox: false, excludeFromHistory: true })
    }
    NextRacePanel {
        id: racePanel
        anchors { left: parent.left; bottom: parent.bottom }
        width: 560
        height: 496
        color: Theme.glass

        AppearAnimator {}
    }
    CardColumn {
        anchors { right: parent.right; bottom: parent.bottom }
        width: 400
        color: Theme.glass

        VStack {
            spacing: 4
            Caption { textKey: "Intro.UpNext" }
            BigNumber { textKey: "QZR_RaceEvent_SessionType_Timed"; font.pixelSize: Theme.numberSize }
        }
        Paragraph { textKey: "Intro.Qualifying"; color: Theme.quietText }
        RaceWeekendRow {}
        PrimaryButton { id: continueButton; Layout.fillWidth: true; textKey: "Intro.Start" }
    }
}
