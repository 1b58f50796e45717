import QtQuick
import Undercut

// One step of the tutorial over one screen. While a pointer is open, a layer behind the pages holds back presses; the
// pointer itself dims all but its control.
Item {
    id: root

    default property alias content: box.data
    property string scriptType: "TutorialStepView"
    property string screenName
    property int stepYear: 2017
    property int requiredPageId: 0
    property var pages: []
    property Item intro: null
    property var moreFields: ({})

    anchors.fill: parent
    visible: false

    Script {
        type: root.scriptType
        fields: Object.assign({
            screenName: root.screenName, stepYear: root.stepYear, requiredPageId: root.requiredPageId,
            pages: root.pages, fadeGroup: dim
        }, root.intro ? { introPage: root.intro } : {}, root.moreFields)
    }

    Rectangle {
        id: dim
        anchors.fill: parent
        color: "transparent"
        opacity: 0
        enabled: false
        Blocker {}
    }
    Item { id: box; anchors.fill: parent }
}
