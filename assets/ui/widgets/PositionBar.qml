import QtQuick
import QtQuick.Layouts
import Undercut

// An `AnimatedNumberGauge`: an optional name, a bar and the ordinal.
HStack {
    id: root

    property alias textKey: nameText.textKey
    property int nameWidth: 140

    Script { type: "AnimatedNumberGauge"; fields: ({ text: ordinal, slider: bar, tint: bar }) }
    Label { id: nameText; Layout.preferredWidth: root.nameWidth; visible: textKey !== ""; color: Theme.quietText }
    Bar { id: bar }
    Strong { id: ordinal; Layout.preferredWidth: 52; horizontalAlignment: Text.AlignRight }
}
