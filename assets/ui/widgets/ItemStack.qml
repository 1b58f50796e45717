import QtQuick
import QtQuick.Layouts
import Undercut

// Copies of `row` in a column, a grid or (`columns: -1`) a row, without scrolling.
GridLayout {
    id: root

    property Component row
    property int spacing: 4
    property real appearInterval: 0 // Seconds; above 0, the rows appear one by one.

    columns: 1
    rowSpacing: spacing
    columnSpacing: spacing

    Script {
        type: "UiItemList"
        fields: ({ container: root, appearMode: root.appearInterval > 0 ? 0 : 1, appearInterval: root.appearInterval })
    }
}
