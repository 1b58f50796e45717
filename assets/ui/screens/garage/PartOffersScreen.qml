import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    // As `PartOffersScreen::SortKey`.
    enum Sort { Design, Level, Condition, Type, Price, Grade }

    component TypeTab: Toggle {
        property string part

        Layout.fillWidth: true

        Picture { anchors.centerIn: parent; width: 28; height: 28; source: "Symbols/PartIcon" + parent.part; color: parent.checked ? Theme.accent : Theme.text }
    }
    component CarLine: HStack {
        property alias driver: driver

        spacing: Theme.smallGap

        Script { type: "CarPartSlotView" }

        Label { id: driver; font.pixelSize: Theme.smallSize }
        CategoryIconRow { id: categoryRow; size: 14; capacity: 5 }
        Title { id: levelText; Layout.preferredWidth: 48; horizontalAlignment: Text.AlignRight }
        Title { id: conditionText; Layout.preferredWidth: 88; horizontalAlignment: Text.AlignRight }
    }

    Script { type: "PartOffersScreen"; fields: ({ screenId: "Tab.PartOffers", defaultHudStatus: TabSet.Cars }) }

    HStack {
        anchors.fill: parent

        CardColumn {
            Layout.fillHeight: true
            padding: Theme.gap
            spacing: 4

            TableHeader {
                id: sortTabs

                ToggleGroup {}

                SortHeading { sortKey: PartOffersScreen.Type; textKey: "Offers.Part" }
                SortHeading { Layout.preferredWidth: 84; sortKey: PartOffersScreen.Grade; textKey: "Offers.Grade" }
                SortHeading { Layout.preferredWidth: 84; sortKey: PartOffersScreen.Design; textKey: "Cars.Chassis" }
                SortHeading { Layout.preferredWidth: 76; sortKey: PartOffersScreen.Level; textKey: "Part.Level" }
                SortHeading { Layout.preferredWidth: 104; sortKey: PartOffersScreen.Condition; textKey: "Part.Condition" }
                SortHeading { id: priceHeading; Layout.preferredWidth: 148; sortKey: PartOffersScreen.Price; textKey: "Offers.Price" }
            }
            ItemList {
                id: rows

                emptyKey: "Offers.SoldOut"
                emptyIcon: "shopping_cart"
                row: PartOfferRow { implicitHeight: Math.floor((rows.height - 4 * rows.spacing) / 5) }
            }
            Note { Layout.topMargin: 4; textKey: "Offers.Hint"; horizontalAlignment: Text.AlignHCenter; wraps: true }
        }
        VStack {
            Layout.fillWidth: false
            Layout.preferredWidth: 336

            Card {
                id: comparedCar

                Layout.fillWidth: true
                Layout.fillHeight: true

                Script { type: "DriverCarSummaryPanel" }
                Script { type: "DriverCarSummaryTabs"; fields: ({ toggles: [car0, car1], nameTexts: [car0.label, car1.label] }) }

                VStack {
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: Theme.smallGap

                    Caption { textKey: "Offers.Compare" }
                    Segmented {
                        Layout.fillWidth: true

                        Segment { id: car0; implicitWidth: 100 }
                        Segment { id: car1; implicitWidth: 100 }
                    }
                    CarPartStatusGrid { id: slotIcons; Layout.fillHeight: true; columns: 1 }
                }
            }
            Card {
                id: overview

                Layout.fillWidth: true
                implicitHeight: overviewStack.implicitHeight + 2 * Theme.gap

                Script { type: "CarPartsOverviewPanel"; fields: ({ driverTexts: [first.driver, second.driver], slotViews: [first, second] }) }

                VStack {
                    id: overviewStack

                    anchors { fill: parent; margins: Theme.gap }
                    spacing: 6

                    HStack {
                        id: typeTabs

                        spacing: 4

                        ToggleGroup {}

                        TypeTab { part: "Brakes" }
                        TypeTab { part: "Engine" }
                        TypeTab { part: "Suspension" }
                        TypeTab { part: "Gearbox" }
                        TypeTab { part: "RearWing" }
                        TypeTab { part: "FrontWing" }
                    }
                    HStack {
                        IconButton { id: previousButton; icon: "chevron_left"; color: "transparent" }
                        Title { id: partTypeText; font.pixelSize: 18; horizontalAlignment: Text.AlignHCenter }
                        IconButton { id: nextButton; icon: "chevron_right"; color: "transparent" }
                    }
                    HStack {
                        spacing: Theme.smallGap

                        Caption { textKey: "Offers.OnTheCars" }
                        Caption { Layout.preferredWidth: 56; textKey: "Part.Level"; horizontalAlignment: Text.AlignRight }
                        Caption { Layout.preferredWidth: 88; textKey: "Part.Condition"; horizontalAlignment: Text.AlignRight }
                    }
                    CarLine { id: first }
                    CarLine { id: second }
                }
            }
        }
    }
}
