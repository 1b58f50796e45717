import QtQuick
import Undercut

// A scrolling list of copies of `row`.
ScrollList {
    id: root

    property Component row
    property real appearInterval: 0 // Seconds; above 0, the rows appear one by one.

    Script {
        type: "UiItemList"
        fields: ({ container: root.contentItem, scrollView: root, appearMode: root.appearInterval > 0 ? 0 : 1, appearInterval: root.appearInterval })
    }
}
