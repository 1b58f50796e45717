import QtQuick
import QtQuick.Layouts
import Undercut

// One movement of money. The money colours need its light ground.
TableRow {
    color: Theme.lightRow

    Script { type: "TransactionRow" }
    Label { id: descriptionText; color: Theme.darkText }
    Strong { id: amountText; Layout.preferredWidth: 140; horizontalAlignment: Text.AlignRight }
}
