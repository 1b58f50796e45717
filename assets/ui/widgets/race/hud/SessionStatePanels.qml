import QtQuick
import Undercut

Column {
    id: panels

    component Flag: Rectangle {
        id: flag

        property string behaviour
        property int stateFilter
        property real autoHideSeconds: 0
        property alias icon: glyph.name
        property alias titleKey: title.textKey

        anchors.horizontalCenter: parent.horizontalCenter
        width: 380
        height: 56
        radius: Theme.cardRadius
        color: Theme.accent
        visible: false

        Script { type: flag.behaviour; fields: ({ stateFilter: flag.stateFilter, autoHideSeconds: flag.autoHideSeconds }) }
        AppearAnimator { from: Qt.point(0, -8) }

        Icon { id: glyph; x: Theme.gap; y: 12; size: 32; name: "flag"; color: Theme.darkText }
        Title { id: title; x: 62; y: 7; width: 306; color: Theme.darkText; font { pixelSize: 18; weight: Font.ExtraBold; capitalization: Font.AllUppercase } }
        Strong { id: statusText; x: 62; y: 30; width: 306; color: Theme.darkText; font.pixelSize: Theme.smallSize }
    }

    width: parent.width
    spacing: 6

    Script { type: "SessionStatePanelGroup" }

    // A local yellow comes often and matters for a moment.
    Flag { behaviour: "SectorNoticeLabel"; stateFilter: SessionState.LocalYellow; autoHideSeconds: 6; titleKey: "QZR_Simulation_SessionState_LocalYellow" }
    Flag { behaviour: "IncidentNoticeLabel"; stateFilter: SessionState.Stoppage; titleKey: "QZR_Simulation_SessionState_Stoppage"; icon: "warning" }
    Flag { behaviour: "SafetyCarLabel"; stateFilter: SessionState.SafetyCar; titleKey: "QZR_Simulation_SessionState_SafetyCar"; icon: "minor_crash" }
    Flag {
        behaviour: "CarsRunningLabel"
        stateFilter: SessionState.Finishing
        titleKey: "QZR_Simulation_SessionState_Finishing"
        icon: "sports_score"
        color: Theme.lightRow
    }
}
