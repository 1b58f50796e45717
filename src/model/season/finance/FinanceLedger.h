#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/Signal.h"
#include "model/ModelObject.h"
#include "model/season/finance/FinanceView.h"
#include "model/season/finance/Transaction.h"

namespace undercut {

/// The player team's money: the balance, the season's totals, what each race weekend will cost, and the debt watch.
class FinanceLedger : public ModelObject {
public:
    static constexpr Money kStartingBalance = 10'000'000;
    /// No optional expense may take the balance below this.
    static constexpr Money kOverdraftLimit = -5'000'000;

    /// The new balance, after confirmed transactions. These two outlive any one game, as the HUD does.
    static Signal<Money> BalanceChanged;
    static Signal<Money> ProjectionChanged;

    void Initialise();
    /// Projects the broadcast rights' fixed income per race weekend, at a new career and again after every load.
    void ApplyBonusIncome();
    /// Starts a season's totals; the balance stays.
    void ResetPeriod();

    // Booking. Either callback may be empty.
    void ConfirmTransaction(std::function<void()> onConfirmed, std::function<void()> onCancelled,
                            Transaction transaction, ConfirmationOptions options = {});
    /// Confirms and books several transactions together.
    void ConfirmTransactionWithOption(std::function<void()> onConfirmed, std::function<void()> onCancelled,
                                      std::vector<Transaction> transactions, ConfirmationOptions options = {});
    /// Books without asking and without telling the listeners.
    void ApplyTransaction(const Transaction& transaction);
    /// Books the amounts that `SnapshotProjections` kept when the weekend closed.
    void SettleRaceWeekend();

    Money GetBalance() const { return balance; }
    Money GetCategoryTotal(FinanceCategory category) const;
    Money GetIncomeTotal() const { return incomeTotal; }
    /// A positive sum.
    Money GetExpenseTotal() const { return expenseTotal; }

    // Projections: the amounts per race weekend, expenses negative.
    void ProjectDriverWages();
    void ProjectStaffWages();
    /// The sponsors' payments.
    void ProjectCategory4();
    void ProjectFacilityIncome();
    /// A sponsor's bonus, paid once at the next settlement.
    void AddProjectedCategory5(Money amount);
    /// Keeps the projections as they stand for the weekend summary and its settlement; taken as the weekend closes,
    /// before contracts run down.
    void SnapshotProjections();
    static bool HasProjection(FinanceCategory category);
    Money GetProjected(FinanceCategory category) const;
    Money GetLastProjected(FinanceCategory category) const;
    Money GetProjectedSponsorIncome() const;
    Money GetProjectedTotal() const;
    /// What the next settlement books.
    Money GetLastProjectedTotal() const;

    // The debt watch: three warnings, then costs are cut.
    /// Overdrawn and losing money.
    bool IsInDebt() const;
    /// One step, after a settlement. The continuation runs once the player has seen any warning.
    void UpdateDebtState(std::function<void()> continuation);
    void ResetDebtState() { watchingDebt = false; }
    int GetDebtCountdown() const { return debtCountdown; }
    /// The season ends before the countdown does: its last race stops the watch, so no costs are cut this season.
    bool IsDebtCountdownCutShort() const;

    void Serialise(Archive& archive) override;

private:
    using Amounts = std::array<Money, kFinanceCategoryCount>;

    void Project(FinanceCategory category, Money amount);
    void WarnOfDebt(std::function<void()> continuation);

    Money balance = 0;
    Amounts categoryTotals{};
    Money incomeTotal = 0;
    Money expenseTotal = 0;
    Amounts projected{};
    Amounts lastProjected{};
    bool settledInDebt = false;
    bool watchingDebt = false;
    int debtCountdown = 0;  // Settlements left before costs are cut.
};

}  // namespace undercut
