import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    cardWidth: 420

    Script { type: "AnimatedPanel"; fields: ({ coversScreen: false }) }

    HStack {
        Icon { name: "cloud_sync"; size: 40; color: Theme.text }
        Strong { textKey: "Cloud.Busy" }
    }
}
