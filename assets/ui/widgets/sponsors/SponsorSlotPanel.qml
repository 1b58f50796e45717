import QtQuick
import QtQuick.Layouts
import Undercut

// A sponsor slot, which shows one of its four faces.
Item {
    id: root

    property int slot

    component Face: VStack {
        property alias sign: glyph.name
        property alias signColor: glyph.color
        property alias heading: heading
        property alias hintKey: hint.textKey

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
        spacing: 4

        Icon { id: glyph; Layout.alignment: Qt.AlignHCenter; size: 36 }
        Strong { id: heading; horizontalAlignment: Text.AlignHCenter }
        Paragraph { id: hint; horizontalAlignment: Text.AlignHCenter; color: Theme.quietText; font.pixelSize: Theme.captionSize }
    }

    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "SponsorSlotPanel"; fields: ({ offerCountText: offersFace.heading }) }
    PulseAnimator { id: animator }

    CardToggle {
        id: toggle

        anchors.fill: parent

        VStack {
            id: dealView

            anchors { fill: parent; margins: 12; topMargin: 36 }
            spacing: Theme.smallGap

            Script { type: "SponsorDealView" }

            SponsorLogo { id: logo; Layout.fillWidth: true; Layout.fillHeight: true }
            Note { id: remainingText; horizontalAlignment: Text.AlignHCenter }
        }
    }
    CardButton {
        id: offersButton

        anchors.fill: parent
        chevron: false
        borderColor: Theme.withAlpha(Theme.accent, 0.5)

        Face { id: offersFace; anchors.verticalCenterOffset: 10; sign: "add_circle"; signColor: Theme.accent; hintKey: "Sponsors.Offers.Hint" }
        CounterBadge { anchors { top: parent.top; right: parent.right; margins: 10 } counters: [GameCounter.Sponsors0 + root.slot] }
    }
    Card {
        id: noOffersObject

        anchors.fill: parent
        color: "transparent"

        Face { anchors.verticalCenterOffset: 10; sign: "hourglass_empty"; heading.textKey: "Sponsors.NoOffers"; hintKey: "Sponsors.NoOffers.Hint" }
    }
    CardButton {
        id: upgradeButton

        anchors.fill: parent
        chevron: false

        Face { anchors.verticalCenterOffset: 10; sign: "lock"; heading.textKey: "Sponsors.Locked"; hintKey: "Sponsors.Locked.Hint" }
    }
    Caption { x: 12; y: 12; width: parent.width - 48; textKey: "Sponsors.Slot." + root.slot }
}
