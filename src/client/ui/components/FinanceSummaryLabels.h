#pragma once

#include <optional>

#include "base/Money.h"
#include "engine/UiFwd.h"

namespace undercut {

/// The team's balance and, where the scene has labels for it, what a race weekend is expected to gain or lose.
class FinanceSummaryLabels : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowBalance(Money amount);
    void ShowProjected(Money amount);

    Ref<Label> balanceText;
    Ref<Label> directionText;
    Ref<Label> projectedText;
    std::optional<std::pair<Money, Money>> shown;
};

}  // namespace undercut
