#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/season/finance/Transaction.h"

namespace undercut {

/// The occasion of a confirmation, which colours its title.
enum class TransactionColour {
    Plain = 0,
    Loss = 1,     // Red.
    Warning = 2,  // Red.
    Neutral = 3,
    Purchase = 4,  // Green.
    Award = 5,     // Green.
    Gain = 6,      // Green.
};

/// How a transaction is put to the player.
struct ConfirmationOptions {
    TransactionColour colour = TransactionColour::Neutral;
    bool skipLimit = false;  // Allows the balance to fall below the overdraft limit.
    bool ask = true;         // False books at once, without the popup.
    bool noCancel = false;
    std::string title = {};  // Without a title the popup has no header.
    std::string body = {};
};

/// Transactions that wait for the player's answer.
struct TransactionRequest {
    std::vector<Transaction> transactions;
    Money projectedTotal = 0;
    ConfirmationOptions options;
    std::function<void()> onConfirmed;  // Books them.
    std::function<void()> onCancelled;  // May be empty.
};

/// The popups that the ledger opens. The client provides it as a service.
class FinanceView {
public:
    virtual ~FinanceView() = default;

    virtual void ShowConfirmation(TransactionRequest request) = 0;
    /// The continuation, which may be empty, runs when the player dismisses the popup.
    virtual void ShowDebtNotice(std::function<void()> continuation) = 0;
    virtual void ShowDebtRelief(std::function<void()> continuation) = 0;
};

}  // namespace undercut
