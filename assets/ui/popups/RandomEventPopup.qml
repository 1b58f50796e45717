import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    cardWidth: 1136
    cardHeight: 632

    Script {
        type: "RandomEventPopup"
        fields: ({
            coversScreen: false, hintText: hint.label, balanceText: balanceTile.value,
            projectedLabel: projectedTile.caption, projectedText: projectedTile.value
        })
    }

    HStack {
        spacing: 32

        VStack {
            Layout.fillWidth: false
            Layout.preferredWidth: 480
            FeedSenderView { id: senderView; pictureSize: 144 }
            Paragraph { id: titleText; Layout.topMargin: Theme.smallGap; font { pixelSize: Theme.numberSize; weight: Font.ExtraBold } lineHeight: 1 }
            Paragraph { id: bodyText; Layout.fillHeight: true; font.pixelSize: Theme.titleSize; fontSizeMode: Text.Fit }
            HStack {
                MoneyTile { id: balanceTile; textKey: "Hud.Balance"; valueSize: Theme.titleSize }
                MoneyTile { id: projectedTile; valueSize: Theme.titleSize }
            }
        }

        VStack {
            spacing: 12
            Caption { textKey: "EventPopup.YourAnswer" }
            VStack {
                id: optionRows
                Layout.fillHeight: true
                spacing: Theme.smallGap
                ToggleGroup { allowSwitchOff: true }
                Repeater { model: 3; EventOptionOutcomeRow {} }
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 196

                HStack {
                    id: effectPreviews
                    anchors.fill: parent
                    spacing: Theme.smallGap
                    PersonPreviewCell { kind: "ContractPreviewCell" }
                    PersonPreviewCell { kind: "DevelopmentPreviewCell" }
                    PersonPreviewCell { kind: "GrowthPreviewCell" }
                    PersonPreviewCell { kind: "AttributePointsPreviewCell" }
                    PersonPreviewCell { kind: "MarketabilityPreviewCell"; showsPips: true }
                    PersonPreviewCell { kind: "StaffCappedValuePreviewCell" }
                    PersonPreviewCell { kind: "StaffAttributePreviewCell" }
                    TraitPreviewCell {}
                    CarValuePreviewCell { kind: "CarFirstValuePreviewCell" }
                    CarValuePreviewCell { kind: "CarSecondValuePreviewCell" }
                    CarPartsPreviewCell {}
                    CarPartsPreviewCell {}
                    PartCategoryPreviewCell {}
                    EventPartPreviewCell {}
                }
                Card {
                    anchors.fill: parent
                    color: Theme.background
                    z: -1
                    opacity: hint.label.visible ? 1 : 0
                    EmptyState { id: hint; icon: "visibility" }
                }
            }
            PrimaryButton { id: confirmButton; Layout.alignment: Qt.AlignRight; textKey: "Common.Confirm" }
        }
    }
}
