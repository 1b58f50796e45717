import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    cardWidth: 680

    component Line: HStack {
        property alias textKey: caption.textKey
        property alias value: sum

        spacing: Theme.smallGap

        Note { id: caption }
        Strong { id: sum; Layout.fillWidth: false }
    }

    Script {
        type: "TransactionPopup"
        fields: ({
            coversScreen: false,
            balanceText: balanceTile.value, amountText: amountLine.value, newBalanceText: newBalanceLine.value,
            projectionLabel: projectionTile.caption, projectionText: projectionTile.value,
            changeText: changeLine.value, newProjectionText: newProjectionLine.value
        })
    }

    Title { id: titleText }
    Paragraph { id: bodyText; color: Theme.quietText; linkColor: color }
    ItemStack { id: transactionRows; row: TransactionRow {} }
    HStack {
        MoneyTile {
            id: balanceTile
            Layout.fillHeight: true
            textKey: "Hud.Balance"
            PulseAnimator { id: balanceAnimator; strength: 0.05 }
            VStack {
                id: amountObject
                spacing: 4
                Line { id: amountLine; textKey: "Transaction.Change" }
                Line { id: newBalanceLine; textKey: "Transaction.After" }
            }
            Spacer {}
        }
        MoneyTile {
            id: projectionTile
            Layout.fillHeight: true
            PulseAnimator { id: projectionAnimator; strength: 0.05 }
            VStack {
                id: changeObject
                spacing: 4
                Line { id: changeLine; textKey: "Transaction.Change" }
                Line { id: newProjectionLine; textKey: "Transaction.After" }
            }
            Spacer {}
        }
    }
    HStack {
        Layout.topMargin: Theme.smallGap
        HStack {
            id: overLimitGroup
            spacing: Theme.smallGap
            Icon { name: "warning"; color: Theme.negative }
            Strong { id: shortfallText; color: Theme.negative }
        }
        Spacer {}
        Button { id: cancelButton; textKey: "Common.Cancel" }
        PrimaryButton { id: confirmButton; textKey: "Common.Confirm" }
    }
}
