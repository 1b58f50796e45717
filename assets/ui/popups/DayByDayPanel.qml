import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    cardWidth: 720
    cardHeight: 620

    Script { type: "DayByDayPanel"; fields: ({ coversScreen: false }) }

    BigNumber { id: monthText; font.pixelSize: Theme.numberSize }
    HStack {
        id: weekdayTexts
        spacing: 6
        Repeater {
            model: 7
            Caption { Layout.fillWidth: true; Layout.preferredWidth: 1; horizontalAlignment: Text.AlignHCenter }
        }
    }
    GridLayout {
        id: cells
        Layout.fillHeight: true
        columns: 7
        rowSpacing: 6
        columnSpacing: 6
        Repeater { model: 42; CalendarDayCell {} }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 72
        DateCard { id: dateCard; width: parent.width; height: parent.height; visible: false }
    }
}
