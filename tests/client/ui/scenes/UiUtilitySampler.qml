import QtQuick
import QtQuick.Layouts
import Undercut

// Two boxes at known places, for `UiUtilityTest`: the screen of a camera, and an area inside it. Beside them two
// lists of ten 50-unit rows in a 200-unit view, one down and one across, and a 100-unit box to align rows within;
// and a bare button to colour, above the screen.
Item {
    anchors.fill: parent

    Item {
        id: screen
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 100; bottomMargin: 50 }
        width: 800
        height: 400

        Item {
            id: area
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 200; bottomMargin: 100 }
            width: 300
            height: 150
        }
    }

    ScrollList {
        id: column
        x: 1000; width: 100; height: 200
        spacing: 0
        Repeater { model: 10; Item { objectName: "row" + index; Layout.preferredHeight: 50; Layout.fillWidth: true } }
    }
    ScrollList {
        id: strip
        x: 1200; width: 200; height: 100
        horizontal: true
        spacing: 0
        Repeater { model: 10; Item { objectName: "cell" + index; Layout.preferredWidth: 50; Layout.fillHeight: true } }
    }
    Item { id: reference; x: 1500; width: 100; height: 100 }
    ButtonBase { id: swatch; x: 100; y: 100; width: 100; height: 100 }
}
