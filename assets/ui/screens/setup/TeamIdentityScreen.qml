import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    property bool foreign

    Script {
        type: "TeamIdentityScreen"
        fields: ({ screenId: "TeamEditor.Title.Create", editPanels: [namePanel, liveryPanel], requiredInputs: [namePanel.nameInput],
                   identityChoice: namePanel.choice, defaultIdentityToggle: namePanel.defaultToggle,
                   customIdentityToggle: namePanel.customToggle })
    }
    Script {
        type: "HudContextObjects"
        fields: ({ defaultTabs: [
            { targetObject: namePanel, labelKey: "TeamEditor.Tab.Name", icon: "shield" },
            { targetObject: liveryPanel, labelKey: "TeamEditor.Tab.Livery", icon: "palette" }
        ] })
    }

    Card {
        width: parent.width - namePanel.width - Theme.gap
        height: parent.height

        CardTint { id: tint }
        VStack {
            anchors { fill: parent; margins: Theme.margin }
            spacing: 2

            Caption { textKey: root.foreign ? "TeamEditor.RivalTeam" : "TeamEditor.YourTeam" }
            BigNumber { id: teamNameText; Layout.preferredHeight: 52; font.pixelSize: 40; minimumPixelSize: Theme.captionSize }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: Theme.gap

                Item {
                    id: customBadge
                    anchors.fill: parent
                    Script { type: "TeamLogoVariantSet"; fields: ({ variants: [customDrawing], mode: 0 }) }
                    TeamLogoVariant { id: customDrawing; anchors.fill: parent }
                }
                TeamLogo { id: ownBadge; anchors.fill: parent }
            }
            TintedTextureImage { id: carImage; Layout.fillWidth: true; Layout.preferredHeight: 160 }
        }
    }
    TeamNamePanel { id: namePanel }
    TeamColourEditor { id: liveryPanel }
}
