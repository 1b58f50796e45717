import QtQuick
import QtQuick.Layouts
import Undercut

// A signed number, green or red.
Strong {
    id: root

    property bool coloured: true

    Layout.fillWidth: false

    Script { type: "SignedAmountText"; fields: ({ amountText: root, useAmountColour: root.coloured }) }
}
