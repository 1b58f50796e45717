import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component TreadRow: TableRow {
        id: treadRow

        property alias textKey: name.textKey
        property color tyreColor
        property point waterRange
        property alias rangeText: range

        Strong { id: name; Layout.preferredWidth: 140 }
        Bar {
            implicitHeight: 12
            trackColor: Theme.background

            Rectangle {
                x: parent.width * treadRow.waterRange.x
                width: parent.width * (treadRow.waterRange.y - treadRow.waterRange.x)
                height: parent.height
                radius: height / 2
                color: treadRow.tyreColor
            }
            Rectangle { x: (parent.width - width) * waterRing.fill; y: -6; width: 3; height: 24; radius: 1; color: Theme.accent }
        }
        Note { id: range; Layout.preferredWidth: 72; horizontalAlignment: Text.AlignRight }
    }

    Script {
        type: "WeatherForecastScreen"
        fields: ({
            screenId: "Tab.Weather",
            defaultHudStatus: TabSet.RaceViews,
            treadRows: [slicks, intermediates, wets],
            rangeTexts: [slicks.rangeText, intermediates.rangeText, wets.rangeText]
        })
    }

    HStack {
        anchors.fill: parent

        CardColumn {
            Layout.preferredWidth: 288
            Layout.fillHeight: true
            spacing: Theme.smallGap

            Caption { textKey: "PitWall.Forecast.Now" }
            Spacer {}
            WeatherIcon { id: weatherIcon; Layout.alignment: Qt.AlignHCenter; size: 144 }
            BigNumber { id: skyText; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.numberSize }
            Spacer {}
            Ring {
                id: waterRing
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 160
                implicitHeight: 160
                color: Theme.link

                BigNumber { id: waterText; anchors.centerIn: parent; font.pixelSize: 40 }
            }
            Caption { horizontalAlignment: Text.AlignHCenter; textKey: "PitWall.Tyre.Water" }
            Spacer {}
        }
        VStack {
            CardColumn {
                Layout.fillHeight: true
                spacing: 12

                HStack {
                    Caption { textKey: "PitWall.Forecast.Title" }
                    Note { id: stationHint; horizontalAlignment: Text.AlignRight; textKey: "PitWall.Forecast.Station" }
                }
                WeatherForecastPanel { id: panel; Layout.fillHeight: true }
            }
            CardColumn {
                spacing: 4

                Caption { textKey: "PitWall.Forecast.Treads"; Layout.bottomMargin: Theme.smallGap }
                TreadRow { id: slicks; textKey: "PitWall.Forecast.Slicks"; tyreColor: Theme.text }
                TreadRow { id: intermediates; textKey: "QZR_Simulation_TyreCompoundType_Inters"; tyreColor: Theme.positive }
                TreadRow { id: wets; textKey: "QZR_Simulation_TyreCompoundType_Wets"; tyreColor: Theme.link }
            }
        }
    }
}
