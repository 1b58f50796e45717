import QtQuick
import Undercut

Rectangle {
    id: root

    property int tier: -1 // Of the series whose track is loading.

    anchors.fill: parent
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0.3; color: Theme.background }
        GradientStop { position: 1; color: ["#4a3a12", "#17385c", "#4a1f24"][root.tier] ?? Theme.card }
    }

    Script { type: "SceneTransitionScreen"; fields: ({ excludeFromHistory: true, backgroundKind: BackgroundKind.Own }) }

    VStack {
        anchors.centerIn: parent
        spacing: Theme.margin

        Wordmark { size: 64 }
        Caption { textKey: root.tier < 0 ? "Progress.Loading" : "Progress.Travelling" }
    }
}
