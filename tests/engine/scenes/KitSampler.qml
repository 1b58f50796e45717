import QtQuick
import QtQuick.Layouts
import Undercut

// Every control of the kit, driven by the tests' `SamplerPanel`.
ScreenFrame {
    Script {
        id: logic
        type: "SamplerPanel"
        fields: ({ step: 2, tint: "#ff6b35", marks: [{ name: "a", weight: 3 }], caption: buy.label })
    }
    Component {
        id: rowPrefab
        RowButton {
            Icon { name: "sports_motorsports" }
            Strong { id: rowName }
            Bar { Layout.preferredWidth: 80; fill: 0.6; color: Theme.positive }
        }
    }
    Backdrop { anchors { margins: -Theme.margin; topMargin: -88; bottomMargin: -88 } }
    HStack {
        anchors.fill: parent
        CardColumn {
            Layout.fillHeight: true
            spacing: Theme.smallGap
            Caption { text: "Continental series  ·  Race 4 of 10" }
            BigNumber { id: counter; text: "0"; PulseAnimator { id: pulse } }
            Paragraph { id: story }
            Note { id: notice; text: "Sold out"; visible: false; Icon { id: inner; x: 80; name: "home"; size: 16 } }
            HStack {
                Ring { id: ring; fill: 0.4; Title { anchors.centerIn: parent; text: "7th"; font.pixelSize: 32 } }
                Stat { textKey: "Ranking"; value.text: "Cars" }
            }
            HStack { Pips { value: 3 } Badge { text: "4" } Spacer {} TileButton { icon: "speed"; textKey: "Style" } }
            Spacer {}
            HStack {
                Button { id: other; text: "Back"; icon: "arrow_back"; onClicked: logic.send("Add", 10) }
                PrimaryButton { id: buy; textKey: "Buy"; Layout.fillWidth: true }
            }
        }
        CardColumn {
            Layout.fillHeight: true
            spacing: Theme.smallGap
            TabBar { id: tabs; Tab { text: "New"; checked: true } Tab { text: "Used" } Tab { text: "Sold"; icon: "sell" } }
            Segmented { Layout.fillWidth: true; Segment { text: "Short"; checked: true } Segment { text: "Long" } }
            HStack { Switch { checked: true } IconToggle {} Toggle { text: "Soft"; checked: true } IconButton { icon: "add"; interactable: false } }
            Slider { id: slider; maximum: 10; wholeNumbers: true; initialValue: 3 }
            InputField { id: input; placeholderKey: "Team name"; maximumLength: 5 }
            PickerWheel { id: wheel }
        }
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            CardTint { id: wash }
            ScrollList { id: list; anchors { fill: parent; margins: Theme.gap } emptyKey: "Nobody is here yet." }
        }
    }
}
