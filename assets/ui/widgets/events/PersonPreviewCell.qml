import QtQuick
import QtQuick.Layouts
import Undercut

// An effect on the person whom an event is about; `kind` names the behaviour.
PreviewCell {
    id: root

    property string kind
    property bool showsPips

    Script {
        type: root.kind
        fields: ({ captionText: root.caption, valueText: figure.value, changeText: figure.change })
    }

    HStack {
        PortraitHolder { id: portrait; Layout.fillHeight: true; Layout.preferredWidth: root.width > 300 ? 140 : 96; showHelmet: false }
        VStack {
            spacing: 4
            Title { id: nameText }
            PreviewFigure { id: figure }
            PipBar { id: pips; maximum: 3; showsWord: false; visible: root.showsPips }
        }
    }
}
