import QtQuick
import QtQuick.Layouts
import Undercut

// One upgrade in detail.
CardColumn {
    id: root

    property color tint
    property int level

    spacing: 12

    Script {
        type: "UpgradeItemPanel"
        fields: ({ priceText: price.value, durationText: duration.value, buyLabel: buyButton.label })
    }

    HStack {
        Layout.fillHeight: false

        Caption { id: tierText; color: root.tint }
        Pips { count: 4; value: root.level; color: root.tint }
    }
    Picture { id: tierIcon; Layout.fillWidth: true; Layout.fillHeight: true; color: root.tint }
    BigNumber { id: nameText; font.pixelSize: 26 }
    Paragraph { id: descriptionText; Layout.minimumHeight: Math.max(68, implicitHeight); color: Theme.quietText }
    VStack {
        id: termsGroup

        Layout.fillHeight: false
        spacing: 12

        Divider {}
        HStack {
            id: costRow

            Stat { id: price; textKey: "Part.Cost"; valueSize: 20 }
            Stat { id: duration; textKey: "Upgrades.Duration"; valueSize: 20; horizontalAlignment: Text.AlignRight }
        }
        Paragraph { id: obstacleText; color: Theme.warning; font.pixelSize: Theme.smallSize }
    }
    Button {
        id: buyButton

        Layout.fillWidth: true
        color: interactable ? Theme.lightRow : Theme.raised
        textColor: interactable ? Theme.darkText : Theme.text
    }
    VStack {
        id: inProgressGroup

        Layout.fillHeight: false
        spacing: Theme.smallGap

        Divider {}
        Caption { textKey: "Upgrades.Building" }
        Title { id: remainingText }
        Bar { id: progressBar; implicitHeight: 12; color: root.tint }
    }
}
