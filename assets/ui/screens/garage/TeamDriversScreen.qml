import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component Shortcut: CardButton {
        property alias icon: glyph.name
        property alias textKey: heading.textKey
        property alias hint: hint

        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitWidth: 200
        disabledOpacity: 0.4
        chevron: false

        HStack {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.smallGap }
            spacing: 12

            Icon { id: glyph; color: Theme.text }
            VStack {
                spacing: 0

                Strong { id: heading }
                Note { id: hint; font.pixelSize: Theme.captionSize; wraps: true; maximumLineCount: 2 }
            }
        }
    }

    // The factory's upgrades, with how far each tier is built.
    component UpgradesShortcut: CardButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitWidth: 200
        chevron: false

        Script { type: "ScreenLinkButton"; fields: ({ screenName: "UpgradeDetailScreen" }) }

        HStack {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.smallGap }
            spacing: 12

            Icon { name: "factory"; color: Theme.text }
            VStack {
                spacing: 0

                Strong { textKey: "Tab.Upgrades" }
                HStack {
                    spacing: Theme.smallGap
                    Script { type: "UpgradeCountText"; fields: ({ countTexts: [tier0, tier2, tier1] }) }
                    Note { id: tier0; Layout.fillWidth: false; font.pixelSize: Theme.captionSize }
                    Note { id: tier1; Layout.fillWidth: false; font.pixelSize: Theme.captionSize }
                    Note { id: tier2; Layout.fillWidth: false; font.pixelSize: Theme.captionSize }
                }
            }
        }
    }

    Script {
        type: "TeamDriversScreen"
        fields: ({ screenId: "Tab.Garage", defaultHudStatus: TabSet.Cars, backGoesHome: true, driverSummaries: [car0, car1] })
    }

    VStack {
        anchors.fill: parent

        HStack {
            DriverCarSummary { id: car0 }
            DriverCarSummary { id: car1 }
        }
        // A window nearer square has the room to say which parts the next race asks for.
        Card {
            id: narrowScreenObject

            Layout.fillWidth: true
            Layout.fillHeight: false
            implicitHeight: 112

            HStack {
                id: nextRaceObject
                anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.margin; rightMargin: Theme.margin }
                spacing: Theme.margin

                VStack {
                    spacing: 4
                    Caption { textKey: "Hub.NextRace" }
                    CircuitHeading { id: nextCircuit }
                }
                KeyPartIcons { id: keyParts; Layout.fillWidth: false; Layout.alignment: Qt.AlignVCenter }
            }
            HStack {
                id: seasonOverObject
                anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.margin; rightMargin: Theme.margin }

                Icon { name: "sports_score"; size: 48; color: Theme.text }
                VStack {
                    spacing: 4
                    Title { textKey: "Hub.SeasonOver" }
                    Paragraph { textKey: "Hub.SeasonOverHint"; color: Theme.quietText; font.pixelSize: Theme.smallSize }
                }
            }
        }
        HStack {
            Layout.fillHeight: false
            Layout.preferredHeight: 72

            Card {
                Layout.preferredWidth: 420
                Layout.fillHeight: true

                CarRatingPanel { anchors { fill: parent; margins: 10; leftMargin: Theme.gap; rightMargin: Theme.gap } rowSpacing: 0 }
            }
            Shortcut {
                id: offersButton

                icon: "shopping_cart"
                textKey: "Tab.PartOffers"
                hint.textKey: "Cars.OffersHint"

                Script { type: "ScreenLinkButton"; fields: ({ screenName: "PartOffersScreen" }) }
                Script { type: "SeasonActionButton"; fields: ({ disableAfterLastEvent: true, disableOutOfSeason: true }) }
            }
            Shortcut {
                id: designButton

                visible: !resultButton.visible
                icon: "architecture"
                textKey: "Design.Title"

                Script { type: "UpgradeProgressButton"; fields: ({ countText: designButton.hint }) }
            }
            Shortcut {
                id: resultButton

                icon: "new_releases"
                textKey: "Design.Result.Title"
                hint.textKey: "Design.SeeResult"
                borderWidth: 2
                borderColor: Theme.accent

                Script { type: "ScreenLinkButton"; fields: ({ screenName: "DesignResultScreen" }) }
            }
            UpgradesShortcut { id: upgradesButton }
            MidSeasonReviewButton {
                Layout.fillHeight: true
                Layout.preferredWidth: 200
                Layout.maximumWidth: 320
                radius: Theme.cardRadius
                color: Theme.card
                borderWidth: 1
                borderColor: Theme.cardEdge
            }
        }
    }
}
