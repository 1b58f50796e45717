import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    bottomInset: Theme.margin

    Script { type: "SaveSlotsScreen"; fields: ({ screenId: "Slots.Title", excludeFromHistory: true }) }

    HStack {
        id: cards
        anchors.fill: parent

        SaveSlotCard { id: firstSlot }
        SaveSlotCard { id: secondSlot }
        SaveSlotCard { id: thirdSlot }
    }
}
