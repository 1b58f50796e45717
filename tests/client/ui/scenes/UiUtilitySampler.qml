import QtQuick

// Two boxes at known places, for `UiUtilityTest`: the screen of a camera, and an area inside it.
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
}
