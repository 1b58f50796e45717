import QtQuick
import Undercut

ScreenFrame {
    topInset: Theme.gap
    bottomInset: Theme.gap
    sideInset: Theme.gap

    Script { type: "RaceScreen"; fields: ({ backgroundKind: BackgroundKind.TrackLive, showLetterbox: false }) }
    Script { type: "RaceDayPopupDriver" }

    CarOverlayLayer {}
    CarStatusList {
        id: runningOrder

        height: Math.min(parent.height - firstRow.height - Theme.smallGap, 680)
        besideHeight: header.y + header.height - y
        besideCard: Qt.rect(centre.x + leaderCard.shownRect.x - x, centre.y + leaderCard.shownRect.y - y,
                            leaderCard.shownRect.width, leaderCard.shownRect.height)
    }
    SessionHeader { id: header; x: runningOrder.width + Theme.gap }
    // Above the view buttons there is only the game menu's button to keep clear of.
    LapTimesPanel { anchors { left: header.right; right: parent.right; leftMargin: Theme.smallGap; rightMargin: Theme.controlHeight + Theme.smallGap } }
    FastestLapPopup { anchors { right: views.left; rightMargin: Theme.smallGap } y: 84 }
    RaceViewButtons { id: views; anchors.right: parent.right; y: 84 }
    Column {
        id: centre

        anchors { top: header.bottom; topMargin: Theme.smallGap; horizontalCenter: header.horizontalCenter }
        width: 480
        spacing: 6

        NoticePill { id: pausedIndicator; icon: "pause"; label.textKey: "Race.Paused"; visible: false }
        SessionStartAnimation { id: startWidget; anchors.horizontalCenter: parent.horizontalCenter; visible: false }
        SessionStatePanels {}
        LeaderCard { id: leaderCard }
        RaceMessageBanner {}
    }
    RaceCarRow {
        id: firstRow

        anchors.bottom: parent.bottom
        width: (parent.width - Theme.gap) / 2
        popupLeftmost: runningOrder.x + runningOrder.width + Theme.gap - x  // The running order stands above it.
    }
    RaceCarRow { id: secondRow; anchors { bottom: parent.bottom; right: parent.right } width: firstRow.width; seat: 1 }
}
