#pragma once

#include <utility>
#include <vector>

#include "base/Service.h"
#include "model/season/finance/FinanceView.h"

namespace undercut {

/// Keeps the ledger's confirmations open for the test to answer, and dismisses its debt popups at once.
class RecordedFinanceView : public FinanceView {
public:
    void ShowConfirmation(TransactionRequest request) override { requests.push_back(std::move(request)); }
    void ShowDebtNotice(std::function<void()> continuation) override {
        ++debtNotices;
        continuation();
    }
    void ShowDebtRelief(std::function<void()> continuation) override {
        ++debtReliefs;
        continuation();
    }

    /// Confirms every open request and returns their sum.
    Money ConfirmAll() {
        Money sum = 0;
        for (const TransactionRequest& request : std::exchange(requests, {})) {
            for (const Transaction& transaction : request.transactions) sum += transaction.GetSignedAmount();
            request.onConfirmed();
        }
        return sum;
    }

    std::vector<TransactionRequest> requests;
    int debtNotices = 0;
    int debtReliefs = 0;

private:
    Service<FinanceView> service{*this};
};

}  // namespace undercut
