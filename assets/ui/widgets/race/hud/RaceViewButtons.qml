import QtQuick
import Undercut

// The way to the screens that show more of the session.
GlassPanel {
    component ViewButton: TileButton {
        id: button

        property string screenName

        width: 88
        height: 58
        color: "transparent"
        label.font.pixelSize: Theme.captionSize

        Script { type: "ScreenLinkButton"; fields: ({ screenName: button.screenName }) }
    }

    width: buttons.width + 8
    height: buttons.height + 8

    Column {
        id: buttons

        anchors.centerIn: parent

        ViewButton { id: standingsButton; screenName: "RaceStandingsScreen"; icon: "format_list_numbered"; textKey: "Tab.Standings" }
        ViewButton { id: tyresButton; screenName: "TyreSelectionScreen"; icon: "tire_repair"; textKey: "Tab.Tyres" }
        ViewButton { id: weatherButton; screenName: "WeatherForecastScreen"; icon: "cloud"; textKey: "Tab.Weather" }
        ViewButton { id: circuitButton; screenName: "EventInfoScreen"; icon: "route"; textKey: "Tab.Circuit" }
    }
}
