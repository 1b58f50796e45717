import QtQuick
import QtQuick.Layouts
import Undercut

// One trait slot of a driver.
Item {
    implicitHeight: contentObject.implicitHeight

    Script { type: "TraitView"; fields: ({ emptyText: emptyObject.label }) }

    EmptyState { id: emptyObject; visible: false; icon: "mood" }
    VStack {
        id: contentObject
        anchors.fill: parent

        HStack {
            TraitIconView { id: traitIcon; implicitWidth: 88; implicitHeight: 88 }
            VStack {
                spacing: 4
                Caption { id: kindText }
                Title { id: nameText; font.pixelSize: 26 }
            }
        }
        Paragraph { id: descriptionText }
        Spacer {}
        VStack {
            spacing: 4
            TableRow { id: attributeRow; Label { textKey: "Driver.Modifier.AllAttributes" } Title { id: attributeText; Layout.fillWidth: false } }
            TableRow { id: marketabilityRow; Label { textKey: "Driver.Modifier.Marketability" } Title { id: marketabilityText; Layout.fillWidth: false } }
            TableRow { id: wageRow; Label { textKey: "Trait.Effect.Wage" } Title { id: wageText; Layout.fillWidth: false } }
        }
        HStack {
            spacing: Theme.smallGap
            Icon { name: "schedule"; size: 20 }
            Paragraph { id: statusText; color: Theme.quietText; font.pixelSize: Theme.smallSize }
        }
    }
}
