import QtQuick
import QtQuick.Layouts
import Undercut

Item {
    id: root

    z: panel.visible ? 1 : 0  // An open panel covers the other popups' buttons on its row.

    property real panelLeftmost: 0

    property color tone: Theme.accent

    anchors.fill: parent

    Script { type: "CarStateIconToggle"; fields: ({ openerButton: stewardsButton, dismissButtons: [closeNoticeButton] }) }

    ButtonBase {
        id: stewardsButton

        x: parent.width - width - 160
        y: -height - Theme.smallGap
        width: 184
        radius: height / 2
        color: root.tone
        visible: false

        AppearAnimator {}
        Icon { x: 14; y: 11; size: 22; name: "gavel"; color: Theme.darkText }
        Strong { id: openerText; x: 44; width: 130; height: parent.height; color: Theme.darkText; font.pixelSize: Theme.smallSize }
    }
    RowPopupPanel {
        id: panel

        leftmost: root.panelLeftmost

        Caption { textKey: "Race.Stewards.Title" }
        Title { id: titleText; color: root.tone }
        Paragraph { id: bodyText }
        Button { id: closeNoticeButton; Layout.alignment: Qt.AlignRight; textKey: "Common.Close" }
    }
}
