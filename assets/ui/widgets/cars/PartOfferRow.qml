import QtQuick
import QtQuick.Layouts
import Undercut

// A part for sale, in the columns of the offers screen.
TableRow {
    id: root

    property bool marked

    color: marked ? Theme.raised : "#08ffffff"

    Script { type: "CarPartSlotView" }
    Script { type: "PartOfferRow"; fields: ({ priceText: buyButton.label }) }

    HStack {
        spacing: 12
        opacity: lockedButton.visible ? 0.45 : 1

        PartPicture { id: typePicture; implicitWidth: 88; implicitHeight: root.height - 12 }
        VStack {
            spacing: 2

            Title { id: typeNameText; font.pixelSize: 18 }
            Note { id: purposeText; font.pixelSize: Theme.captionSize }
        }
    }
    Item { implicitWidth: 84; implicitHeight: 24; GradeBadge { id: gradeLabel; width: Math.min(implicitWidth, parent.width) } }
    Item { implicitWidth: 84; implicitHeight: 20; CategoryIconRow { id: categoryRow } }
    VStack {
        Layout.fillWidth: false
        Layout.preferredWidth: 68
        spacing: 0

        BigNumber { id: levelText; font.pixelSize: 26 }
        Strong { id: levelDifferenceText; font.pixelSize: Theme.smallSize }
    }
    VStack {
        Layout.fillWidth: false
        Layout.preferredWidth: 104
        spacing: 0

        BigNumber { id: conditionText; font.pixelSize: 26 }
        Strong { id: conditionDifferenceText; font.pixelSize: Theme.smallSize }
    }
    Button { id: buyButton; implicitWidth: 148; icon: "shopping_cart"; color: Theme.lightRow; textColor: Theme.darkText }
    Button { id: lockedButton; implicitWidth: 148; icon: "lock"; textKey: "Design.SeeUpgrade"; label.font.pixelSize: Theme.smallSize }
}
