/*
 * Polls the ledger on each Update and rewrites the labels only when a figure differs from the pair
 * last shown. Enabling forgets that pair and updates at once, so the labels are not left with old
 * text.
 */
#include "client/ui/components/FinanceSummaryLabels.h"

#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/season/finance/FinanceLedger.h"
#include "text/ColourUtility.h"
#include "text/NumberFormatting.h"

namespace undercut {

REGISTER_BEHAVIOUR(FinanceSummaryLabels);

void FinanceSummaryLabels::Wire(Fields& fields) {
    WIRE(fields, balanceText);
    WIRE_OPTIONAL(fields, directionText, projectedText);
}

void FinanceSummaryLabels::OnEnable() {
    shown.reset();
    Update();
}

void FinanceSummaryLabels::Update() {
    if (!Game::FindPlayerTeam()) return;
    const FinanceLedger& ledger = *Game::Current().finance;
    // Without a projected label the second figure is a constant 0, so the balance alone can cause
    // a rewrite.
    const std::pair figures(ledger.GetBalance(), projectedText ? ledger.GetProjectedTotal() : 0);
    // Stores the new pair and compares the old one. An empty optional equals no pair, so the first
    // pass writes even 0 and 0.
    if (std::exchange(shown, figures) == figures) return;
    ShowBalance(figures.first);
    if (projectedText) ShowProjected(figures.second);
}

void FinanceSummaryLabels::ShowBalance(Money amount) {
    balanceText->SetText(GameUtility::FormatCurrencyLong(amount));
    balanceText->SetColour(GameUtility::GetSignColour(amount));
}

void FinanceSummaryLabels::ShowProjected(Money amount) {
    projectedText->SetText(GameUtility::FormatCurrencyLong(amount));
    projectedText->SetColour(GameUtility::GetSignColour(amount));
    GameUtility::SetChangeDirectionText(directionText, amount > 0, true);
}

}  // namespace undercut
