import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    property bool swapping
    property bool standard  // A part that the rules made standard after it was made: it can only be sold.

    Script { type: "PartFittingScreen"; fields: ({ screenId: "Fitting.Title", excludeFromHistory: true, panels: [car0, car1] }) }

    HStack {
        id: content

        anchors.fill: parent

        ToggleGroup { allowSwitchOff: true }

        DriverCarPanel { id: car0; titleKey: "Cars.First" }
        CardColumn {
            Layout.preferredWidth: 328
            Layout.fillHeight: true
            padding: 20
            spacing: 12

            VStack {
                Layout.fillHeight: false
                spacing: 0

                Caption { textKey: root.swapping ? "Fitting.Swap" : "Fitting.NewPart" }
                BigNumber { id: partName; font.pixelSize: Theme.numberSize }
            }
            PartPicture { id: picture; Layout.fillWidth: true; Layout.fillHeight: true; implicitHeight: 60 }
            CarPartSlotView { id: partView; visible: !root.swapping; valueSize: 28; moreFields: ({ typePicture: picture, typeNameText: partName }) }
            Paragraph { textKey: root.swapping ? "Fitting.SwapHint" : root.standard ? "Part.Standard.Hint" : "Fitting.Hint"; color: Theme.quietText; font.pixelSize: Theme.smallSize }
            Toggle { id: swapToggle; visible: !root.standard; Layout.fillWidth: true; grouped: false; icon: "swap_horiz"; textKey: root.swapping ? "Fitting.SwapParts" : "Fitting.SwapOld"; face.color: Theme.text }
            Button { id: sellButton; Layout.fillWidth: true; icon: "sell"; textKey: "Fitting.Sell" }
        }
        DriverCarPanel { id: car1; titleKey: "Cars.Second" }
    }
    EmptyState { visible: !content.visible; icon: "build"; textKey: "Fitting.Nothing" }
}
