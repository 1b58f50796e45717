import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component Choice: CardToggle {
        id: choice

        property string titleKey
        property alias badge: seriesBadge

        Layout.fillWidth: true
        Layout.fillHeight: true

        VStack {
            anchors { fill: parent; margins: 32 }

            BigNumber { textKey: choice.titleKey; font.pixelSize: 36; horizontalAlignment: Text.AlignHCenter }
            ChampionshipBadge { id: seriesBadge; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }

    Script { type: "PromotionChoiceScreen"; fields: ({ screenId: "Promotion.Title", currentBadge: stayToggle.badge, higherBadge: moveUpToggle.badge }) }

    HStack {
        anchors.fill: parent

        ToggleGroup {}
        Choice { id: stayToggle; titleKey: "Promotion.Choice.Stay" }
        Choice { id: moveUpToggle; titleKey: "Promotion.Choice.MoveUp" }
    }
}
