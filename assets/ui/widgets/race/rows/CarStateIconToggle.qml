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

        // As wide as the radio's button, and a gap short of it, so that both fit between the running order and the
        // row's right end.
        x: parent.width - 2 * width - Theme.smallGap
        y: -height - Theme.smallGap
        width: 168
        radius: height / 2
        color: root.tone
        visible: false

        AppearAnimator {}
        Icon { x: 14; y: 11; size: 22; name: "gavel"; color: Theme.darkText }
        // A long outcome takes two lines.
        Strong { id: openerText; x: 44; width: parent.width - 54; height: parent.height; wraps: true; color: Theme.darkText; font.pixelSize: Theme.smallSize }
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
