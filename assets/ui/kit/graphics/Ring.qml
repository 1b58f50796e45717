import QtQuick
import Undercut

// A round gauge; centre a label in it. Wire it as an `Image` (fill) or as a `Slider` (value).
RingItem {
    id: root

    property real share
    property real minimum: 0
    property real maximum: 1
    property string source
    property bool interactable: false

    implicitWidth: 128
    implicitHeight: 128
    fill: share
    thickness: Math.max(3, Math.min(width, height) * 0.085)
    color: Theme.accent
    trackColor: Theme.raised

    Script { type: "Image" }
    Script { type: "Slider"; fields: ({ minimum: root.minimum, maximum: root.maximum }) }
}
