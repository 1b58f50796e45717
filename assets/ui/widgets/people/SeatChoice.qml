import QtQuick
import QtQuick.Layouts
import Undercut

// A newcomer and their terms, beside the driver who would make way. Its children go beneath the terms.
HStack {
    default property alias content: more.data
    readonly property var sharedFields: ({
        newcomerCard: newcomerCard, outgoingCard: outgoingCard, newcomerAttributes: newcomerAttributes, outgoingAttributes: outgoingAttributes,
        seatSelector: seatSelector, teamStatusText: role.value, wageText: wage.value, termText: term.value, feeText: fee.value
    })

    anchors.fill: parent

    PersonCard {
        id: newcomerCard
        Layout.fillHeight: true
        captionKey: "Signing.Joins"
        nameWraps: true
        caption.color: Theme.positive
        contract: PersonCard.Driver
        DriverStatStepper { id: newcomerAttributes; spacing: Theme.smallGap }
        Divider {}
    }
    CardColumn {
        Layout.preferredWidth: 320 // The seat's driver is named between the arrows, which takes the longest word of a name.
        Layout.fillHeight: true

        Title { textKey: "Signing.Terms" }
        Stat { id: wage; textKey: "Person.Wage"; valueSize: 28 }
        Stat { id: fee; textKey: "Person.Fee"; valueSize: 28 }
        Stat { id: role; textKey: "Person.Role"; valueSize: 28 }
        Stat { id: term; textKey: "Person.Contract"; valueSize: 28 }
        Spacer {}
        VStack {
            id: more
            spacing: Theme.smallGap
            Caption { textKey: "Signing.Replaces" }
            OptionSelector { id: seatSelector; wrap: true }
        }
    }
    PersonCard {
        id: outgoingCard
        Layout.fillHeight: true
        captionKey: "Signing.Leaves"
        nameWraps: true
        caption.color: Theme.negative
        contract: PersonCard.Driver
        DriverStatStepper { id: outgoingAttributes; spacing: Theme.smallGap }
        Divider {}
    }
}
