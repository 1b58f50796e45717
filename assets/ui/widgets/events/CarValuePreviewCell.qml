import QtQuick
import QtQuick.Layouts
import Undercut

// An effect on the tyre or the fuel rating; `kind` names the behaviour.
PreviewCell {
    id: root

    property string kind

    Script {
        type: root.kind
        fields: ({ captionText: root.caption, valueText: figure.value, changeText: figure.change })
    }

    Spacer {}
    PreviewFigure { id: figure }
    Bar { id: bar; implicitHeight: 12 }
    Strong { id: ratingText }
    Spacer {}
}
