/*
 * Maps each finance category to its text key and, through `Localisation`, to the name shown to the
 * player.
 */
#include "model/season/finance/Transaction.h"

#include <array>

#include "base/Lists.h"
#include "text/Localisation.h"

namespace undercut {

std::string_view TextKeyOf(FinanceCategory category) {
    // Indexed by the enum's value, so the order must match `FinanceCategory`: `CarParts` is 3 and
    // takes the fourth key.
    static constexpr std::array<std::string_view, kFinanceCategoryCount> kKeys = {
        "Finance.Category.Drivers",    "Finance.Category.Staff",      "Finance.Category.Facilities",
        "Finance.Category.CarParts",   "Finance.Category.Sponsors",   "Finance.Category.SponsorBonuses",
        "Finance.Category.Events",     "Finance.Category.Investment", "Finance.Category.Prizes",
        "Finance.Category.BonusIncome"};
    return At(kKeys, category);
}

std::string GetFinanceCategoryName(FinanceCategory category) {
    return Localisation::GetText(TextKeyOf(category));
}

}  // namespace undercut
