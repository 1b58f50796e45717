import QtQuick
import QtQuick.Layouts
import Undercut

// The shared widgets side by side, for `WidgetTest`.
ScreenFrame {
    topInset: Theme.margin
    bottomInset: Theme.margin

    HStack {
        anchors.fill: parent
        CardColumn {
            Layout.fillHeight: true
            Caption { id: caption; textKey: "Widget.Career.Wins" }
            HStack { RatingRing { id: ring } RadialGauge { id: dial } TyreCompoundIcon { id: tyre } }
            PositionBar { id: place; textKey: "Widget.Career.Team"; nameWidth: 60 }
            TwinFillGauge { id: twin; firstKey: "Widget.Career.Wins"; secondKey: "Widget.Career.Points" }
            PipBar { id: pips }
            HStack {
                CategoryIconRow { id: categories; capacity: 5 }
                GradeBadge { id: grade }
                ContrastBadge { id: contrast; text: "14" }
                AmountDeltaText { id: delta }
                DrivingStyleIcon { id: style }
                FuelModeIcon { id: fuel }
                LevelIcon { id: level }
            }
            OptionSelector { id: selector }
            OptionSelector { id: wrapping; wrap: true }
            ValueStepper { id: stepper; editable: true; showsMinus: true; tinted: true }
            CarPartSlotView { id: partSlot }
            Spacer {}
        }
        CardColumn {
            Layout.fillHeight: true
            spacing: Theme.smallGap
            CarRatingPanel {}
            TransactionRow { id: transaction }
            ModifierRow { id: modifier }
            ItemStack { id: ranking; row: RankingRowButton {} }
            ItemList { id: reveal; appearInterval: 0.09; row: Label { text: "Revealed" } }
            PickerWheel { id: wheel; itemType: "PickerNumberLabel"; implicitHeight: 132 }
        }
        CardColumn {
            Layout.fillHeight: true
            spacing: 0
            TableHeader {
                ToggleGroup {}
                SortHeading { id: byName; textKey: "Widget.Career.Team"; sortKey: 0 }
                SortHeading { id: byPoints; textKey: "Widget.Career.Points"; sortKey: 3; alignRight: true }
            }
            LongItemList { id: longList; row: TableRow { Label {} } }
        }
        Item {
            id: badgeSet
            Layout.preferredWidth: 128
            Layout.preferredHeight: 256
            Script { type: "TeamLogoVariantSet"; fields: ({ variants: [firstBadge, secondBadge], mode: 1 }) }
            Column { TeamLogoVariant { id: firstBadge } TeamLogoVariant { id: secondBadge } }
        }
    }
}
