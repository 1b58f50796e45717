import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    readonly property color staffColour: Theme.link
    readonly property color forecastColour: Theme.withAlpha(Theme.accent, 0.45)

    component Engineer: HStack {
        property alias portrait: face
        property alias nameText: who
        property alias scoreText: score

        Layout.fillHeight: false

        PortraitHolder { id: face; implicitWidth: 56; implicitHeight: 56 }
        VStack {
            spacing: 0

            Strong { id: who }
            Note { id: score }
        }
    }
    component Share: HStack {
        property alias color: dot.color
        property alias textKey: stat.textKey
        property alias value: stat.value

        Layout.preferredWidth: 1
        spacing: 12

        Rectangle { id: dot; implicitWidth: 6; implicitHeight: 40; radius: 3 }
        Stat { id: stat }
    }

    Script {
        type: "InvestmentScreen"
        fields: ({
            screenId: "Tab.Development", defaultHudStatus: TabSet.Cars,
            staffPortraits: [first.portrait, second.portrait, third.portrait],
            staffNameTexts: [first.nameText, second.nameText, third.nameText],
            staffScoreTexts: [first.scoreText, second.scoreText, third.scoreText],
            staffText: staffShare.value, bonusText: bonusShare.value, forecastText: forecastShare.value,
            rateText: rate.value, spentText: spent.value
        })
    }

    HStack {
        anchors.fill: parent

        CardColumn {
            Layout.fillHeight: true

            HStack {
                Layout.fillHeight: false

                VStack {
                    spacing: 4

                    Title { textKey: "Investment.Development" }
                    Paragraph { textKey: "Investment.Note"; color: Theme.quietText; font.pixelSize: Theme.smallSize }
                }
                VStack {
                    Layout.fillWidth: false
                    Layout.preferredWidth: 200
                    spacing: 0

                    BigNumber { id: totalText; font.pixelSize: 56; horizontalAlignment: Text.AlignRight }
                    Caption { id: capText; horizontalAlignment: Text.AlignRight }
                }
            }
            // The car takes on its colours as the work goes on.
            TintedTextureImage { id: teamTexture; Layout.fillWidth: true; Layout.fillHeight: true; opacity: 0.35 + 0.65 * staffBonusBar.fill }
            Item {
                Layout.fillWidth: true
                implicitHeight: 20

                Bar { id: projectedBar; anchors.fill: parent; color: Theme.positive }
                Bar { id: ratingBar; anchors.fill: parent; color: Qt.tint(Theme.raised, root.forecastColour); trackColor: "transparent" }
                Bar { id: staffBonusBar; anchors.fill: parent; trackColor: "transparent" }
                Bar { id: staffBar; anchors.fill: parent; color: root.staffColour; trackColor: "transparent" }
            }
            HStack {
                Layout.fillHeight: false

                Share { id: staffShare; color: root.staffColour; textKey: "Investment.FromStaff" }
                Share { id: bonusShare; color: Theme.accent; textKey: "Investment.FromRaces" }
                // The figure is where the season ends with the levels chosen, so it takes the colour of that bar.
                Share { id: forecastShare; color: projectedBar.fill > ratingBar.fill ? projectedBar.color : ratingBar.color; textKey: "Investment.Forecast" }
            }
        }
        VStack {
            Layout.fillWidth: false
            Layout.preferredWidth: 440

            CardColumn {
                padding: Theme.gap
                spacing: Theme.smallGap

                Caption { textKey: "Tab.Staff" }
                Engineer { id: first }
                Engineer { id: second }
                Engineer { id: third }
            }
            CardColumn {
                Layout.fillHeight: true
                padding: Theme.gap
                spacing: 12

                HStack {
                    Layout.fillHeight: false

                    Stat { id: rate; textKey: "Investment.Rate" }
                    Stat { id: spent; textKey: "Investment.Spent"; horizontalAlignment: Text.AlignRight }
                }
                Paragraph { id: hintText; Layout.fillHeight: true; color: Theme.quietText; font.pixelSize: Theme.smallSize }
                VStack {
                    id: investmentControls
                    Layout.fillHeight: false
                    spacing: Theme.smallGap

                    HStack {
                        IconButton { id: minusButton; icon: "remove" }
                        Title { id: costText; horizontalAlignment: Text.AlignHCenter }
                        IconButton { id: plusButton; icon: "add" }
                    }
                    Button { id: investButton; Layout.fillWidth: true; textKey: "Investment.Invest"; icon: "savings" }
                }
            }
        }
    }
}
