import QtQuick
import QtQuick.Layouts
import Undercut

// How good an offer is, against a flag at what the driver demands. Wire `score` and `demand` as `Slider`s.
Item {
    id: root

    property alias score: score
    property alias demand: demand

    Layout.fillWidth: true
    implicitHeight: 76

    Bar { id: demand; y: 32; width: root.width; height: 20; color: "#44506c" }
    Bar { id: score; anchors.fill: demand; trackColor: "transparent"; color: share >= demand.share ? Theme.positive : Theme.warning }
    Rectangle { id: post; x: Math.min(root.width - width, root.width * demand.share); y: 18; width: 3; height: 38; radius: 1; color: Theme.text }
    Badge {
        x: Math.max(0, Math.min(root.width - width, post.x - width / 2))
        color: Theme.text
        textColor: Theme.darkText
        textKey: "Offer.Gauge.Demand"
    }
    Caption { anchors.bottom: parent.bottom; textKey: "Offer.Gauge.Low" }
    Caption { anchors { bottom: parent.bottom; right: parent.right } textKey: "Offer.Gauge.High" }
}
