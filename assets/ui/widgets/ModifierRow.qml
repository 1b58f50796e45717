import QtQuick
import QtQuick.Layouts
import Undercut

// A `SignedAmountLabel`: where a change of a driver's stat comes from.
TableRow {
    Script { type: "SignedAmountLabel" }
    Label { id: sourceText }
    Note { id: statText; Layout.preferredWidth: 130 }
    Strong { id: amountText; Layout.preferredWidth: 40; horizontalAlignment: Text.AlignRight }
}
