import QtQuick
import QtQuick.Layouts
import Undercut

Rectangle {
    id: root

    enum Style { Even, Odd, Player }

    property int rowStyle
    readonly property bool ours: rowStyle === TyreStrategyRow.Player

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: 6
    color: ours ? Theme.raised : rowStyle === TyreStrategyRow.Even ? "#08ffffff" : "transparent"
    border { width: ours ? 1 : 0; color: Theme.accent }

    Script { type: "TyreStrategyRow" }

    HStack {
        anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
        spacing: Theme.smallGap

        Strong { id: positionText; Layout.preferredWidth: 22; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.smallSize }
        Rectangle { id: colourGraphic; implicitWidth: 4; implicitHeight: 16; radius: 2 }
        Label { id: nameText; Layout.preferredWidth: 190; font { pixelSize: Theme.smallSize; bold: root.ours } }  // The longest name that can be typed.
        Note { id: pitStopText; Layout.preferredWidth: 80; horizontalAlignment: Text.AlignHCenter }
        Item { Layout.preferredWidth: 72; TyreCompoundIcon { id: tyreIcon; anchors.centerIn: parent; size: 18; raisedBackground: root.ours } }
        Item {
            id: stintBar

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 3
            Layout.bottomMargin: 3

            Script { type: "StintBar"; fields: ({ segments: stintBar }) }
            Script { type: "UiItemList"; fields: ({ container: stintBar, row: segment }) }
            Component {
                id: segment

                Item {
                    property real start
                    property real share

                    x: stintBar.width * start
                    width: stintBar.width * share
                    height: stintBar.height

                    Script { type: "StintBarSegment" }
                    Rectangle { id: colourGraphic; anchors { fill: parent; rightMargin: 2 } radius: 4 }
                    // Each label shows wherever it fits: a run of a lap or two is all that qualifying gives, and a set just fitted has none.
                    // Such a set is the narrowest of all, so its compound stands alone in the middle.
                    Strong {
                        id: compoundText

                        readonly property real room: colourGraphic.width - 4

                        x: lapText.visible ? 6 : (colourGraphic.width - width) / 2
                        height: parent.height
                        color: Theme.darkText
                        opacity: lapText.visible ? x + width + 4 <= parent.width : width <= room
                        font { pixelSize: Theme.captionSize; weight: Font.Bold }
                    }
                    Strong { id: lapText; x: parent.width - width - 6; height: parent.height; color: Theme.darkText; opacity: x >= compoundText.x + compoundText.width + 4; font.pixelSize: Theme.captionSize }
                }
            }
        }
    }
}
