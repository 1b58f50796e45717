import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    cardWidth: 1000

    Script { type: "CarDetailPopup"; fields: ({ coversScreen: false }) }

    Title { id: titleText }
    Paragraph { textKey: "CarDetail.Hint"; color: Theme.quietText }
    CarStatTotalLabel { id: statTotals; detailed: true }
    PrimaryButton { id: closeButton; Layout.alignment: Qt.AlignRight; textKey: "Common.Close" }
}
