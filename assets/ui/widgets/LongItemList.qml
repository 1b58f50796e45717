import QtQuick
import Undercut

// A list of hundreds of rows, all `rowHeight` high, of which only those near the view exist.
ScrollList {
    id: root

    property Component row
    property int rowHeight: Theme.rowHeight
    property int windowSize: 32 // At least twice the rows in view.

    Script {
        type: "ScrollingItemList"
        fields: ({ container: root.contentItem, scrollView: root, usePool: false, poolSize: root.windowSize, rowHeight: root.rowHeight, spacing: root.spacing })
    }
    Item { id: topSpacer; visible: false }
    Item { id: bottomSpacer; visible: false }
}
