import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component Chassis: Card {
        property alias portrait: face
        property alias nameText: who
        property alias icons: points
        property alias none: nothing

        Layout.fillWidth: true
        Layout.fillHeight: true

        HStack {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.margin

            PortraitHolder { id: face; implicitWidth: 120; implicitHeight: 120 }
            VStack {
                spacing: Theme.smallGap

                Caption { textKey: "Reveal.Chassis" }
                Title { id: who }
                CategoryIconRow { id: points; capacity: 6 }
                Note { id: nothing; textKey: "Reveal.NoPoints" }
            }
        }
    }
    component Ranking: Card {
        id: ranking

        default property alias gauge: holder.data
        property string titleKey

        Layout.fillWidth: true
        Layout.fillHeight: true

        HStack {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.margin

            Item { id: holder; implicitWidth: 120; implicitHeight: 120 }
            VStack {
                spacing: 2

                Caption { textKey: "Hub.Ranking" }
                Title { textKey: ranking.titleKey }
            }
        }
    }

    Script {
        type: "CarComparisonRevealScreen"
        fields: ({
            screenId: "Reveal.Title", excludeFromHistory: true, panels: [valuesPanel, awardsPanel, rankingPanel],
            driverPortraits: [first.portrait, second.portrait], driverNames: [first.nameText, second.nameText],
            awardIcons: [first.icons, second.icons], noAwardObjects: [first.none, second.none]
        })
    }

    Card {
        anchors { fill: parent; bottomMargin: 168 + Theme.gap }

        CardTint { id: teamTint }
        VStack {
            anchors { fill: parent; margins: Theme.margin }
            spacing: 0

            BigNumber { id: teamText; font.pixelSize: 36; minimumPixelSize: 16 }
            TintedTextureImage { id: teamImage; Layout.fillWidth: true; Layout.fillHeight: true; AppearAnimator { seconds: 0.9; from: Qt.point(-160, 0) } }
        }
    }
    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 168

        HStack {
            id: valuesPanel
            anchors.fill: parent

            RevealRow { id: tyreRow; icon: "tire_repair"; titleKey: "Reveal.Tyres" }
            RevealRow { id: fuelRow; icon: "local_gas_station"; titleKey: "Reveal.Fuel" }
            RevealRow { id: pointsRow; icon: "build"; titleKey: "Reveal.Parts"; showsSeriesNotes: false }
        }
        HStack {
            id: awardsPanel
            anchors.fill: parent

            AppearAnimator {}
            Chassis { id: first }
            Chassis { id: second }
        }
        HStack {
            id: rankingPanel
            anchors.fill: parent

            AppearAnimator {}
            Ranking {
                titleKey: "Tab.Cars"

                Ring { id: rankFill; anchors.fill: parent }
                BigNumber { id: rankText; anchors { fill: parent; margins: 20 } font.pixelSize: Theme.numberSize; horizontalAlignment: Text.AlignHCenter }
            }
            Ranking { titleKey: "Tab.Drivers"; RatingRing { id: driverRankGauge; anchors.fill: parent } }
            Ranking { titleKey: "Tab.Staff"; RatingRing { id: teamRankGauge; anchors.fill: parent } }
        }
    }
}
