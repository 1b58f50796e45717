import QtQuick
import QtQuick.Layouts
import Undercut

// A part's level, condition and design points in one line. `moreFields` wires its picture or name from outside.
HStack {
    id: root

    property int valueSize: Theme.numberSize
    property var moreFields: ({})
    readonly property int levelWidth: 2 * valueSize + 56

    Layout.fillHeight: false

    Script { type: "CarPartSlotView"; fields: Object.assign({ rankText: rankBadge.label }, root.moreFields) }

    VStack {
        Layout.fillWidth: false
        Layout.preferredWidth: root.levelWidth
        spacing: 0

        // A standard part has no level of its own to show, and so no caption for one.
        Caption { textKey: "Part.Level"; opacity: levelText.text === "" ? 0 : 1 }
        HStack {
            spacing: Theme.smallGap

            BigNumber { id: levelText; Layout.fillWidth: false; font.pixelSize: root.valueSize; RiseFallAnimator { id: levelAnimator } }
            Badge { id: rankBadge; textColor: Theme.darkText }
            Spacer {}
        }
    }
    VStack {
        spacing: 0

        HStack {
            Caption { textKey: "Part.Condition" }
            CategoryIconRow { id: categoryRow; size: 16; capacity: 5 }
        }
        HStack {
            spacing: Theme.smallGap

            BigNumber { id: conditionText; Layout.fillWidth: false; font.pixelSize: root.valueSize; RiseFallAnimator { id: conditionAnimator } }
            Bar { id: conditionBar; implicitWidth: 16 }
        }
    }
}
