#pragma once

#include <string>
#include <string_view>

#include "base/Money.h"

namespace undercut {

enum class FinanceCategory {
    Drivers = 0,
    Staff = 1,
    Facilities = 2,
    CarParts = 3,
    Sponsors = 4,
    SponsorBonuses = 5,
    Events = 6,
    Investment = 7,
    Prizes = 8,
    BonusIncome = 9,
};
constexpr int kFinanceCategoryCount = 10;

std::string_view TextKeyOf(FinanceCategory category);
/// The category's name in the player's language.
std::string GetFinanceCategoryName(FinanceCategory category);

enum class TransactionType { Income = 0, Expense = 1 };

/// One movement of the player team's money.
struct Transaction {
    /// Negative for an expense.
    Money GetSignedAmount() const { return type == TransactionType::Income ? amount : -amount; }

    Money amount = 0;  // A magnitude; the type gives the direction.
    FinanceCategory category = FinanceCategory::Drivers;
    TransactionType type = TransactionType::Income;
    std::string text = {};
    Money projectionChange = 0;  // Its effect on every later race weekend; shown to the player, not booked.
};

}  // namespace undercut
