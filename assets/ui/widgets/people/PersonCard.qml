import QtQuick
import QtQuick.Layouts
import Undercut

// A person's portrait and identity, above its children and, if asked for, the contract and the buttons.
// The header takes the spare height. `moreFields` wires further fields of the behaviour to items among the children.
Card {
    id: root

    enum Contract { None, Driver, Staff }

    default property alias content: extras.data
    property alias caption: caption
    property alias captionKey: caption.textKey
    property alias spacing: stack.spacing
    property string scriptType: "PersonCard"
    property var moreFields: ({})
    property int padding: 20
    property int nameSize: Theme.titleSize
    property bool nameWraps: false // A narrow card puts a long name on two lines rather than cut it off.
    property int headerHeight: 112 // At the least.
    // The portrait below the name, instead of beside it: on a tall card, or where a word of a wrapping name would not
    // fit beside it even at the smallest size. The team's name counts only on a card that shows it.
    property bool stacked: header.height > Math.max(230, 0.62 * header.width)
                           || nameWraps && Math.max(nameText.widestWord, showsTeam ? teamText.widestWord + 24 + Theme.smallGap : 0) > header.width * 0.58 - Theme.gap
    property bool showsTeam: true
    property bool showsRating: true
    property bool showsMarkers: true
    property int contract: PersonCard.None
    property bool showsActions: false
    property bool showsDetailsButton: true
    property bool showsEditButton: true
    property bool keepsAvailabilityRoom: false // For cards side by side, which then stay level whether or not a driver will talk.

    Layout.fillWidth: Layout.preferredWidth < 0
    implicitWidth: 320
    implicitHeight: stack.implicitHeight + 2 * padding

    Script {
        type: root.scriptType
        fields: Object.assign({
            ratingFill: stars.rating, potentialFill: stars.potential, contractLabel: contractButton.label,
            teamStatusText: role.value, wageText: wage.value, termText: term.value,
            releaseCostText: releaseCost.value, feeText: fee.value, expiringText: expiringMarker.label
        }, root.moreFields)
    }

    // The team's colour fades out above the bars and buttons, whatever it is.
    Item {
        id: teamTint
        property color color: "transparent"
        width: root.width
        height: Math.min(root.height, header.height + root.padding)

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.withAlpha(teamTint.color, 0.16) }
                GradientStop { position: 1; color: Theme.withAlpha(teamTint.color, 0) }
            }
        }
    }

    VStack {
        id: stack
        anchors { fill: parent; margins: root.padding }
        spacing: 12

        Item {
            id: header
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: root.headerHeight

            Rectangle {
                id: frame
                readonly property real room: root.stacked ? header.height - identity.height - 12 : header.height
                anchors.bottom: parent.bottom
                visible: room >= 56 // A sliver of a portrait below a long name is left out.
                width: root.stacked ? header.width : Math.min(room, header.width * 0.42)
                height: room
                radius: Theme.controlRadius
                color: Qt.tint(Theme.background, Theme.withAlpha(teamTint.color, 0.16))

                PortraitHolder {
                    id: portrait
                    anchors { fill: parent; topMargin: 4 }
                    showHelmet: Math.min(width, height) >= 140
                    PulseAnimator { id: arrivalAnimator }
                }
                Column {
                    anchors { left: parent.left; bottom: parent.bottom; margins: 6 }
                    spacing: 4
                    visible: root.showsMarkers

                    Badge { id: interimMarker; visible: false; textKey: "Person.Marker.Interim"; color: Theme.raised }
                    Badge { id: expiringMarker; visible: false; color: Theme.warning; textColor: Theme.darkText }
                    Badge { id: retirementMarker; visible: false; textKey: "Person.Marker.PastPeak" }
                    Badge { id: improvementMarker; visible: false; textKey: "Person.Marker.Points"; color: Theme.positive; textColor: Theme.darkText }
                }
            }

            VStack {
                id: identity
                x: root.stacked ? 0 : frame.width + Theme.gap
                y: root.stacked ? 0 : Math.round((header.height - height) / 2)
                width: header.width - x
                spacing: root.nameSize > Theme.titleSize ? 6 : 3

                Caption {
                    id: caption
                    visible: textKey !== ""
                    // A long word, such as a prospect's kind in Italian, closes up its capitals rather than be cut.
                    font.letterSpacing: spacedCaption.advanceWidth > width ? 0 : 0.8
                    TextMetrics {
                        id: spacedCaption
                        text: caption.text
                        font { family: caption.font.family; pixelSize: caption.font.pixelSize; weight: caption.font.weight; capitalization: Font.AllUppercase; letterSpacing: 0.8 }
                    }
                }
                Title { id: nameText; wraps: root.nameWraps; font { pixelSize: root.nameSize; weight: Font.ExtraBold } }
                GridLayout {
                    // A country with a word too long for the room beside the age goes on a line of its own, so
                    // that no word is split. The layout gives that room in whole pixels, rounded down.
                    readonly property bool inLine: nationalityText.widestWord <= Math.floor(identity.width) - Math.ceil(ageText.implicitWidth) - dot.width - 2 * columnSpacing

                    columns: inLine ? 3 : 1
                    columnSpacing: Theme.smallGap
                    rowSpacing: 3
                    Note { id: ageText; Layout.fillWidth: false }
                    Rectangle { id: dot; visible: parent.inLine; implicitWidth: 3; implicitHeight: 3; radius: 2; color: Theme.quietText }
                    Note { id: nationalityText; wraps: true }  // Some countries have long names.
                }
                HStack {
                    visible: root.showsTeam
                    spacing: Theme.smallGap
                    TeamLogo { id: teamLogo; implicitWidth: 24; implicitHeight: 24; displayMode: TeamLogo.Emblem }
                    Label { id: teamText; wraps: root.nameWraps; font.pixelSize: Theme.smallSize }
                }
                StarRating { id: stars; visible: root.showsRating; size: root.nameSize }
            }
        }

        VStack { id: extras; Layout.fillHeight: false; visible: children.length > 0; spacing: stack.spacing }

        GridLayout {
            Layout.fillHeight: false
            visible: root.contract !== PersonCard.None
            columns: root.contract === PersonCard.Staff ? 3 : root.width > 520 ? 4 : 2
            columnSpacing: 12
            rowSpacing: Theme.smallGap

            PulseAnimator { id: renewalAnimator; strength: 0.08 }
            Fact { id: role; textKey: "Person.Role"; visible: root.contract === PersonCard.Driver }
            Fact { id: wage; textKey: "Person.Wage" }
            Fact { id: term; textKey: "Person.Contract"; value.wraps: true }  // "Until replaced" runs long.
            Fact { id: releaseCost; textKey: "Person.ReleaseCost"; visible: root.contract === PersonCard.Driver }
            Fact { id: fee; textKey: "Staff.Fee"; visible: root.contract === PersonCard.Staff }
        }

        VStack {
            Layout.fillHeight: false
            visible: root.showsActions
            spacing: Theme.smallGap

            HStack {
                id: lockMarker
                visible: false
                spacing: Theme.smallGap
                Icon { name: "lock"; size: 16 }
                Note { id: availabilityText }
            }
            Item {
                visible: root.keepsAvailabilityRoom && !lockMarker.visible
                implicitHeight: Math.max(16, availabilityText.implicitHeight)
            }
            HStack {
                spacing: Theme.smallGap
                Button { id: detailsButton; Layout.fillWidth: true; implicitWidth: 80; visible: root.showsDetailsButton; textKey: "Person.Details" }
                Button { id: contractButton; Layout.fillWidth: true; implicitWidth: 80; textKey: "Person.Renew" }
                Button { id: releaseButton; Layout.fillWidth: true; implicitWidth: 80; textKey: "Person.Release" }
                HStack {
                    Layout.fillWidth: false
                    visible: root.showsEditButton
                    IconButton { id: editButton; icon: "edit"; iconSize: 20 }
                }
            }
        }
    }
}
