import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    property bool afterWeekend
    property bool hasExpenses

    component Amount: Strong { Layout.preferredWidth: 128; horizontalAlignment: Text.AlignRight }
    component Heading: Caption { horizontalAlignment: Text.AlignRight }

    Script {
        type: "FinanceScreen"
        fields: ({
            screenId: "Tab.Finances", defaultHudStatus: TabSet.Business, backGoesHome: true,
            balanceText: balance.value, directionText: projected.caption, projectedText: projected.value,
            nextBalanceText: nextBalance.value, incomeText: income.value, expenseText: expenses.value, netText: net.value
        })
    }

    HStack {
        anchors.fill: parent

        VStack {
            Layout.fillWidth: false
            Layout.preferredWidth: 408
            CardColumn {
                Layout.fillHeight: true
                spacing: 12
                Stat { id: balance; textKey: "Hud.Balance"; valueSize: Theme.heroSize }
                Divider {}
                Stat { id: projected; valueSize: Theme.numberSize }
                Stat { id: nextBalance; textKey: root.afterWeekend ? "Finance.AfterThisWeekend" : "Finance.AfterNextWeekend" }
            }
            CardColumn {
                Layout.fillHeight: true
                HStack {
                    spacing: Theme.margin
                    Ring {
                        id: incomeShare
                        implicitWidth: 144
                        implicitHeight: 144
                        thickness: 16
                        color: Theme.positive
                        trackColor: root.hasExpenses ? Theme.negative : Theme.raised
                        Icon { anchors.centerIn: parent; name: "account_balance"; size: 48 }
                    }
                    VStack {
                        spacing: 12
                        Stat { id: income; textKey: "Finance.Income"; valueSize: Theme.textSize }
                        Stat { id: expenses; textKey: "Finance.Spending"; valueSize: Theme.textSize }
                        Stat { id: net; textKey: "Finance.Net" }
                    }
                }
            }
        }

        CardColumn {
            Layout.fillHeight: true
            padding: Theme.gap
            spacing: 4
            TableHeader {
                implicitHeight: Theme.rowHeight
                Title { id: titleText }
                // "This weekend" runs longer than the amounts' column in some languages, so it takes two lines.
                Heading { Layout.preferredWidth: 128; wraps: true; textKey: root.afterWeekend ? "Finance.ThisWeekend" : "Finance.PerWeekend" }
                Heading { Layout.preferredWidth: 304; textKey: "Finance.SeasonSoFar" }
            }
            ItemStack {
                id: categoryRows
                Layout.fillHeight: true
                row: TableRow {
                    property bool idle

                    Layout.fillHeight: true
                    opacity: idle ? 0.45 : 1

                    Script { type: "FinanceCategoryRow" }

                    Icon { id: iconImage; size: 22 }
                    Label { id: categoryText }
                    Amount { id: firstAmountText }
                    HStack {
                        Layout.fillWidth: false
                        Layout.leftMargin: Theme.gap
                        spacing: 2
                        Bar { id: expenseBar; Layout.preferredWidth: 71; radius: 2; clockwise: false; color: Theme.negative }
                        Bar { id: incomeBar; Layout.preferredWidth: 71; radius: 2; color: Theme.positive }
                    }
                    Amount { id: secondAmountText }
                }
            }
        }
    }
}
