import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    cardWidth: 680

    Script {
        type: "NoticePanel"
        fields: ({ coversScreen: false, balanceText: balanceTile.value, projectionText: projectionTile.value })
    }

    HStack {
        Icon { name: "account_balance"; size: 56; color: Theme.negative }
        VStack {
            spacing: 2
            Title { textKey: "Debt.Notice.Title" }
            Paragraph { textKey: "Debt.Notice.Body"; color: Theme.quietText }
        }
    }
    HStack {
        MoneyTile { id: balanceTile; textKey: "Hud.Balance" }
        MoneyTile { id: projectionTile; textKey: "Hud.LossPerRace" }
    }
    HStack {
        Pips { id: countdownPips; count: 3; color: Theme.warning; pipSize: Qt.size(28, 10) }
        Paragraph { id: countdownText; color: Theme.warning; font.weight: Font.DemiBold }
    }
    PrimaryButton { id: confirmButton; Layout.alignment: Qt.AlignRight; textKey: "Debt.Understood" }
}
