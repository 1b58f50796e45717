/*
 * Projects what a race weekend will earn and cost, books money into the balance and the season's
 * totals, and watches for lasting debt. The projecting methods fill `projected`,
 * `SnapshotProjections` copies it to `lastProjected` as a weekend closes, and `SettleRaceWeekend`
 * books that copy. The settlement also leaves its verdict in `settledInDebt`, from which
 * `UpdateDebtState` starts the debt watch, so the three steps must run in that order.
 * Confirmations and debt popups go through the `FinanceView` service and continue in callbacks.
 */
#include "model/season/finance/FinanceLedger.h"

#include <cstdlib>
#include <numeric>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Service.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/feed/FeedCategory.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

// Per race weekend.
constexpr Money kBonusIncome = 500'000;
constexpr Money kTeamShopIncome = 200'000;
constexpr Money kVisitorCentreIncome = 500'000;

// Both the value at which the countdown starts and the highest that a save may hold.
constexpr int kDebtWarnings = 3;

/// In the order in which they are settled.
constexpr std::array kProjectedCategories = {FinanceCategory::Drivers,    FinanceCategory::Staff,
                                             FinanceCategory::Sponsors,   FinanceCategory::SponsorBonuses,
                                             FinanceCategory::Facilities, FinanceCategory::BonusIncome};

// Works on any container of pointers to people with a contract; empty places count as no wage.
template <class People>
Money SumWages(const People& people) {
    Money wages = 0;
    for (const auto& person : people) {
        if (person) wages += person->contract.amount;
    }
    return wages;
}

/// A callback that opens one of the debt popups, or goes straight on when there are no screens.
std::function<void()> OpenDebtPopup(void (FinanceView::*show)(std::function<void()>),
                                    std::function<void()> continuation) {
    // The view is looked up when the callback runs, not when it is made, so screens may come or go
    // in between.
    return [show, continuation = std::move(continuation)] {
        if (FinanceView* view = Service<FinanceView>::Find()) {
            (view->*show)(continuation);
        } else if (continuation) {
            // Without a view nobody could dismiss a popup, so whatever waits on the continuation
            // would stall if it did not run here.
            continuation();
        }
    };
}

}  // namespace

UNDERCUT_SAVED_TYPE(FinanceLedger);

Signal<Money> FinanceLedger::BalanceChanged;
Signal<Money> FinanceLedger::ProjectionChanged;

void FinanceLedger::Initialise() {
    balance = kStartingBalance;
    ApplyBonusIncome();
}

// Writes the slot directly rather than through `Project`, so `ProjectionChanged` is not emitted.
void FinanceLedger::ApplyBonusIncome() {
    At(projected, FinanceCategory::BonusIncome) = kBonusIncome;
}

// Drivers, staff and sponsors are projected afresh; the facility, bonus and fixed income
// projections stay as they are.
void FinanceLedger::ResetPeriod() {
    categoryTotals = {};
    incomeTotal = expenseTotal = 0;
    ProjectDriverWages();
    ProjectStaffWages();
    ProjectCategory4();
}

void FinanceLedger::ConfirmTransaction(std::function<void()> onConfirmed, std::function<void()> onCancelled,
                                       Transaction transaction, ConfirmationOptions options) {
    ConfirmTransactionWithOption(std::move(onConfirmed), std::move(onCancelled), {std::move(transaction)},
                                 std::move(options));
}

// With `ask` set, nothing is booked until the view runs the request's `onConfirmed`; if there is
// no view, nothing is booked and neither callback runs. The overdraft limit is not tested here:
// `skipLimit` just travels to the view with the other options.
void FinanceLedger::ConfirmTransactionWithOption(std::function<void()> onConfirmed, std::function<void()> onCancelled,
                                                 std::vector<Transaction> transactions, ConfirmationOptions options) {
    // The popup belongs to the application and may outlive this career.
    auto book = [ledger = Ref<FinanceLedger>(this), transactions, onConfirmed = std::move(onConfirmed)] {
        if (!ledger) return;
        for (const Transaction& transaction : transactions) ledger->ApplyTransaction(transaction);
        if (onConfirmed) onConfirmed();
        // Tested a second time because `onConfirmed` may itself have ended the career. Listeners
        // hear one new balance for the whole batch, after the callback.
        if (ledger) BalanceChanged.Emit(ledger->balance);
    };

    if (!options.ask) {
        book();
    } else if (FinanceView* view = Service<FinanceView>::Find()) {
        // `book` holds its own copy of the transactions, so the originals can be moved into the
        // request.
        view->ShowConfirmation({std::move(transactions), GetProjectedTotal(), std::move(options), std::move(book),
                                std::move(onCancelled)});
    }
}

// Category totals are signed, while the income and expense totals add up magnitudes: an expense of
// 300 takes 300 off the balance and its category but adds 300 to `expenseTotal`.
void FinanceLedger::ApplyTransaction(const Transaction& transaction) {
    At(categoryTotals, transaction.category) += transaction.GetSignedAmount();
    balance += transaction.GetSignedAmount();
    (transaction.type == TransactionType::Income ? incomeTotal : expenseTotal) += transaction.amount;
}

void FinanceLedger::SettleRaceWeekend() {
    // The weekend is paid as it stood when it closed: a contract that ran out with it was still worked.
    std::vector<Transaction> transactions;
    for (const FinanceCategory category : kProjectedCategories) {
        const Money amount = GetLastProjected(category);
        if (amount == 0) continue;
        // The sign becomes the type: a projection of -300 is booked as an expense of 300.
        transactions.push_back({std::abs(amount), category,
                                amount < 0 ? TransactionType::Expense : TransactionType::Income,
                                GetFinanceCategoryName(category)});
    }
    Game::Current().player->seasonRecord.AddSponsorIncome(GetLastProjected(FinanceCategory::Sponsors));
    // Clears the live projection so that a bonus is paid once; the amount booked below comes from
    // the snapshot. This has to precede `IsInDebt`, or a bonus already paid would still count as
    // future income.
    At(projected, FinanceCategory::SponsorBonuses) = 0;

    // Without asking, the booking is done before this call returns, so the next line judges the
    // new balance.
    ConfirmTransactionWithOption(nullptr, nullptr, std::move(transactions), {.skipLimit = true, .ask = false});
    settledInDebt = IsInDebt();
}

Money FinanceLedger::GetCategoryTotal(FinanceCategory category) const {
    return At(categoryTotals, category);
}

void FinanceLedger::ProjectDriverWages() {
    Project(FinanceCategory::Drivers, -SumWages(Game::PlayerTeam().drivers));
}

void FinanceLedger::ProjectStaffWages() {
    Project(FinanceCategory::Staff, -SumWages(Game::PlayerTeam().GetStaffRecords()));
}

// The recurring payment is what `GetBonusAmount` returns; one-off bonuses have their own category,
// filled by `AddProjectedCategory5`.
void FinanceLedger::ProjectCategory4() {
    Money payments = 0;
    for (const auto& deal : Game::PlayerTeam().sponsors->GetSlotDeals()) payments += deal->sponsor->GetBonusAmount();
    Project(FinanceCategory::Sponsors, payments);
}

// With both facilities completed this projects 700,000, with neither 0.
void FinanceLedger::ProjectFacilityIncome() {
    const UpgradeManager& upgrades = *Game::Current().upgrades;
    Project(FinanceCategory::Facilities,
            (upgrades.IsCompleted(UpgradeId::TeamShop) ? kTeamShopIncome : 0) +
                (upgrades.IsCompleted(UpgradeId::VisitorCentre) ? kVisitorCentreIncome : 0));
}

// Bonuses earned before the same settlement add up, whereas the other projections are replaced.
void FinanceLedger::AddProjectedCategory5(Money amount) {
    Project(FinanceCategory::SponsorBonuses, GetProjected(FinanceCategory::SponsorBonuses) + amount);
}

// Replaces the category's amount and tells listeners the new total, not the amount that changed.
void FinanceLedger::Project(FinanceCategory category, Money amount) {
    At(projected, category) = amount;
    ProjectionChanged.Emit(GetProjectedTotal());
}

void FinanceLedger::SnapshotProjections() {
    lastProjected = projected;
}
bool FinanceLedger::HasProjection(FinanceCategory category) {
    return Contains(kProjectedCategories, category);
}
Money FinanceLedger::GetProjected(FinanceCategory category) const {
    return At(projected, category);
}
Money FinanceLedger::GetLastProjected(FinanceCategory category) const {
    return At(lastProjected, category);
}
Money FinanceLedger::GetProjectedSponsorIncome() const {
    return GetProjected(FinanceCategory::Sponsors);
}
// Sums every category, but those outside `kProjectedCategories` are not written by any projection
// here and so add nothing.
Money FinanceLedger::GetProjectedTotal() const {
    return std::accumulate(projected.begin(), projected.end(), Money{0});
}

Money FinanceLedger::GetLastProjectedTotal() const {
    return std::accumulate(lastProjected.begin(), lastProjected.end(), Money{0});
}

// Both must be below zero: an overdrawn team that is projected to break even is not in debt. The
// live projections count, not the snapshot.
bool FinanceLedger::IsInDebt() const {
    return balance < 0 && GetProjectedTotal() < 0;
}

// A watch starts at 3 with the first warning; each later step still in debt lowers it, giving
// further warnings at 2 and 1 and the relief popup at 0. A step out of debt ends the watch early.
void FinanceLedger::UpdateDebtState(std::function<void()> continuation) {
    if (!watchingDebt) {
        // Starting relies on the verdict kept at settlement, while a running watch asks `IsInDebt`
        // afresh, so changes made since the settlement can end it.
        watchingDebt = settledInDebt;
        if (watchingDebt) debtCountdown = kDebtWarnings;
    } else if (IsInDebt()) {
        --debtCountdown;
    } else {
        watchingDebt = false;
        Game::Current().tweetFeed->Post(FeedCategory::DebtCleared);
    }

    if (watchingDebt) {
        WarnOfDebt(std::move(continuation));
    } else if (continuation) {
        continuation();
    }
}

// With a countdown of 3, two remaining events make this true and three make it false.
bool FinanceLedger::IsDebtCountdownCutShort() const {
    // After a weekend the championship already points at its next race, and every race after that one but the last
    // brings a settlement that counts down.
    return watchingDebt && debtCountdown > Game::PlayerChampionship().GetEventsRemaining();
}

void FinanceLedger::WarnOfDebt(std::function<void()> continuation) {
    TweetFeed& feed = *Game::Current().tweetFeed;
    if (debtCountdown < 1) {
        // Stops the watch before posting, so a later settlement in debt starts a new countdown
        // from 3.
        watchingDebt = false;
        feed.Post(FeedCategory::DebtCountdownOver, nullptr,
                  OpenDebtPopup(&FinanceView::ShowDebtRelief, std::move(continuation)));
        return;
    }
    feed.Post(debtCountdown == kDebtWarnings ? FeedCategory::DebtFirstWarning : FeedCategory::DebtFurtherWarning,
              nullptr, OpenDebtPopup(&FinanceView::ShowDebtNotice, std::move(continuation)));
}

void FinanceLedger::Serialise(Archive& archive) {
    archive.InRange("balance", balance, -kMoneyLimit, kMoneyLimit);
    archive.EachInRange("categoryTotals", categoryTotals, -kMoneyLimit, kMoneyLimit);
    archive.InRange("incomeTotal", incomeTotal, -kMoneyLimit, kMoneyLimit);
    archive.InRange("expenseTotal", expenseTotal, -kMoneyLimit, kMoneyLimit);
    archive.EachInRange("projected", projected, -kMoneyLimit, kMoneyLimit);
    archive.EachInRange("lastProjected", lastProjected, -kMoneyLimit, kMoneyLimit);
    archive("settledInDebt", settledInDebt)("watchingDebt", watchingDebt);
    // Zero is a valid saved value: it is where the countdown stands once relief has been posted.
    archive.InRange("debtCountdown", debtCountdown, 0, kDebtWarnings);
}

}  // namespace undercut
