import QtQuick
import QtQuick.Layouts
import Undercut

EditorPanel {
    spacing: Theme.smallGap

    Script { type: "PersonAttributesPanel" }

    Segmented {
        Layout.fillWidth: true

        Segment { id: valueToggle; textKey: "PersonEditor.Ability"; checked: true; Layout.preferredWidth: 1 }
        Segment { id: potentialToggle; textKey: "PersonEditor.Potential"; Layout.preferredWidth: 1 }
    }
    Spacer {}
    VStack {
        id: steppers
        Layout.fillHeight: false
        spacing: 6

        Repeater { model: 6; ValueStepper { editable: true; showsMinus: true; showsBonus: false } }
    }
    HStack {
        spacing: Theme.smallGap

        Label { textKey: "Driver.Modifier.Marketability"; Layout.preferredWidth: 120; font.pixelSize: Theme.smallSize }
        PipBar { id: marketabilityPips; maximum: 3; pipSize: Qt.size(48, 10) }
        IconButton { id: lessMarketableButton; icon: "remove" }
        IconButton { id: moreMarketableButton; icon: "add" }
    }
    Spacer {}
    HStack {
        FormField { textKey: "PersonEditor.Ability"; Bar { id: abilityFill; color: Theme.positive } }
        FormField { textKey: "PersonEditor.Potential"; Bar { id: potentialFill; color: Theme.link } }
    }
}
