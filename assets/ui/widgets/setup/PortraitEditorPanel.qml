import QtQuick
import QtQuick.Layouts
import Undercut

EditorPanel {
    id: root

    component PartRow: HStack {
        id: row

        property int part
        property alias textKey: heading.textKey

        Script { type: "PortraitPartSelector"; fields: ({ part: row.part }) }
        Label { id: heading }
        Rectangle {
            Layout.preferredWidth: 340
            implicitHeight: Theme.controlHeight
            radius: Theme.controlRadius
            color: Theme.bar

            IconButton { id: previousButton; icon: "chevron_left" }
            IconButton { id: nextButton; anchors.right: parent.right; icon: "chevron_right" }
            Strong { id: optionText; anchors.centerIn: parent; width: 232; horizontalAlignment: Text.AlignHCenter }
            Rectangle { id: swatch; anchors.centerIn: parent; width: 200; height: 24; radius: height / 2 }
        }
    }

    property Item portrait
    property Item namePanel  // Whose date of birth the face is drawn at.
    property bool asksGender: true

    spacing: Theme.smallGap

    Script {
        type: "PortraitEditorPanel"
        fields: ({ holder: root.portrait, namePanel: root.namePanel, selectors: [skinRow, hairRow, hairColourRow, facialHairRow, glassesRow, browsRow] })
    }

    Title { textKey: "PersonEditor.Look.Heading" }
    Spacer {}
    HStack {
        visible: root.asksGender

        Label { textKey: "PersonEditor.Gender" }
        Segmented {
            Layout.preferredWidth: 340

            Segment { id: maleToggle; textKey: "PersonEditor.Male"; Layout.preferredWidth: 1 }
            Segment { id: femaleToggle; textKey: "PersonEditor.Female"; Layout.preferredWidth: 1 }
        }
    }
    PartRow { id: skinRow; part: PortraitPart.SkinTone; textKey: "PersonEditor.Skin" }
    PartRow { id: hairRow; part: PortraitPart.HairStyle; textKey: "PersonEditor.Hair" }
    PartRow { id: hairColourRow; part: PortraitPart.HairColour; textKey: "PersonEditor.HairColour" }
    PartRow { id: facialHairRow; part: PortraitPart.FacialHair; textKey: "PersonEditor.FacialHair" }
    PartRow { id: glassesRow; part: PortraitPart.Accessory; textKey: "PersonEditor.Glasses" }
    PartRow { id: browsRow; part: PortraitPart.Variant; textKey: "PersonEditor.Features" }
    Spacer {}
    Button { id: randomButton; Layout.fillWidth: true; icon: "casino"; textKey: "PersonEditor.Random" }
}
