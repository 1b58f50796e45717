import QtQuick
import Undercut

// A rating in five stars, over a fainter potential. Wire `rating` and `potential` as `Image`s.
Item {
    property alias rating: rating
    property alias potential: potential
    property int size: 24

    implicitWidth: 5 * size
    implicitHeight: size

    Picture { anchors.fill: parent; source: "Symbols/FiveStars"; color: "#26ffffff" }
    Picture { id: potential; anchors.fill: parent; source: "Symbols/FiveStars"; color: Theme.withAlpha(Theme.accent, 0.35); fill: 0 }
    Picture { id: rating; anchors.fill: parent; source: "Symbols/FiveStars"; color: Theme.accent; fill: 0 }
}
