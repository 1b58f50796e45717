import QtQuick
import QtQuick.Layouts
import Undercut

// A sponsor with its target and bonus, without a card of its own: in a row, or with the logo large above them.
Item {
    id: root

    property bool large

    implicitHeight: dealObject.implicitHeight

    Script { type: "SponsorOfferRow"; fields: ({ targetText: target.value, amountText: amount.value }) }
    GridLayout {
        id: dealObject
        anchors.fill: parent
        columns: root.large ? 2 : 3
        rowSpacing: Theme.margin
        columnSpacing: Theme.gap

        SponsorLogo {
            id: logo
            Layout.columnSpan: root.large ? 2 : 1
            Layout.fillWidth: root.large
            Layout.fillHeight: root.large
            implicitWidth: 128
            implicitHeight: 64
        }
        Stat {
            id: target
            textKey: "SponsorTarget.Target"
            valueSize: root.large ? Theme.numberSize : Theme.titleSize
        }
        Stat {
            id: amount
            textKey: "SponsorTarget.Bonus"
            valueSize: target.valueSize
            horizontalAlignment: Text.AlignRight
        }
    }
    Note { id: emptyObject; anchors.fill: parent; visible: false; textKey: "SponsorTarget.Empty"; horizontalAlignment: Text.AlignHCenter }
}
