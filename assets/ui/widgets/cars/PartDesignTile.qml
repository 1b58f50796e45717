import QtQuick
import QtQuick.Layouts
import Undercut

// A type of part, and how things stand with designing one.
Card {
    id: root

    enum DesignState { Standard, Locked, Available, Designing, Finished }

    property int partType
    property int designState
    readonly property bool usable: designState >= PartDesignTile.Available

    objectName: "tile" + partType
    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "PartDesignTile"; fields: ({ partType: root.partType, costText: cost.value, durationText: duration.value }) }
    PulseAnimator { id: unlockAnimator; strength: 0.08 }

    VStack {
        anchors { fill: parent; margins: 20 }
        spacing: 12

        HStack {
            VStack {
                spacing: 2

                Caption { id: purposeText; wraps: true }
                Title { id: typeNameText }
                Spacer {}
                Stat { id: cost; visible: root.designState === PartDesignTile.Available; textKey: "Part.Cost"; valueSize: 18 }
                Stat { id: duration; visible: cost.visible; textKey: "Design.Duration"; valueSize: 18 }
                Paragraph { id: lockedText; visible: root.designState === PartDesignTile.Locked; color: Theme.quietText; font.pixelSize: Theme.smallSize }
            }
            PartPicture { id: typePicture; Layout.preferredWidth: 190; Layout.fillHeight: true; opacity: root.usable ? 1 : 0.35 }
        }
        Button { id: designButton; Layout.fillWidth: true; icon: "architecture"; textKey: "Design.Choose"; color: Theme.lightRow; textColor: Theme.darkText }
        Button { id: upgradeButton; Layout.fillWidth: true; icon: "lock"; textKey: "Design.SeeUpgrade" }
        PrimaryButton { id: resultButton; Layout.fillWidth: true; textKey: "Design.SeeResult" }
        VStack {
            Layout.fillHeight: false
            visible: root.designState === PartDesignTile.Designing
            spacing: Theme.smallGap

            Strong { id: designingText }
            Bar { id: progressBar; implicitHeight: 12 }
        }
        Paragraph { visible: root.designState === PartDesignTile.Standard; textKey: "Part.Standard.Hint"; color: Theme.quietText; font.pixelSize: Theme.smallSize }
    }
}
