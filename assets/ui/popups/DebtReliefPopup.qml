import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    titleKey: "Debt.Relief.Title"
    cardWidth: 1040

    Script {
        type: "DebtReliefPopup"
        fields: ({ coversScreen: false, amountText: amountTile.value, balanceText: balanceTile.value })
    }

    Paragraph { textKey: "Debt.Relief.Body"; color: Theme.quietText }
    HStack {
        id: cards
        spacing: 12
        Repeater { model: 5; DebtReliefCard {} }
    }
    HStack {
        MoneyTile { id: balanceTile; textKey: "Hud.Balance" }
        MoneyTile { id: amountTile; textKey: "Debt.Relief.AfterCuts" }
    }
    HStack {
        Strong { id: shortfallHint; textKey: "Debt.Relief.Short"; color: Theme.warning }
        Strong { id: coveredHint; textKey: "Debt.Relief.Covered"; color: Theme.positive }
        PrimaryButton { id: confirmButton; textKey: "Debt.Relief.Confirm" }
    }
}
