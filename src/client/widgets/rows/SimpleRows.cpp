/*
 * Fills three kinds of list row from plain records: a money movement, a modifier to a driver's
 * stat and a season of a career. Each setter writes all of its row's labels from the record passed
 * in, so a row can be reused for another record. Only the career row goes on to act on input,
 * through a button that leads to the team.
 */
#include "client/widgets/rows/SimpleRows.h"

#include "client/ui/UiPalette.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "model/people/drivers/DriverStats.h"
#include "model/people/team/Team.h"
#include "model/season/finance/Transaction.h"
#include "model/season/standings/CareerHistory.h"
#include "model/text/TextArgs.h"
#include "text/ColourUtility.h"
#include "text/NumberFormatting.h"

namespace undercut {

REGISTER_BEHAVIOUR(TransactionRow);
REGISTER_BEHAVIOUR(SignedAmountLabel);
REGISTER_BEHAVIOUR(CareerSeasonRow);

void TransactionRow::Wire(Fields& fields) {
    WIRE(fields, descriptionText, amountText);
}

void TransactionRow::Setup(const Transaction& transaction) {
    descriptionText->SetText(transaction.text);
    // Text and colour both come from the signed amount, so they cannot disagree about the
    // direction of the money.
    amountText->SetText(GameUtility::FormatCurrencyLong(transaction.GetSignedAmount()));
    amountText->SetColour(GameUtility::GetMoneyColour(transaction.GetSignedAmount()));
}

void SignedAmountLabel::Wire(Fields& fields) {
    WIRE(fields, sourceText, statText, amountText);
}

void SignedAmountLabel::Show(const ModifierEntry& entry) {
    // A source without a name of its own is shown by its kind alone.
    if (entry.sourceName.empty()) {
        LocalisedText::SetText(entry.sourceKey, sourceText);
    } else {
        // The languages differ in how a colon sits between the kind of source and its name.
        TextArgs::text2 = Localisation::GetText(entry.sourceKey);
        // The name is looked up as a text key too, not written as it stands. Both arguments must
        // be in place before the SetText that combines them.
        TextArgs::text3 = Localisation::GetText(entry.sourceName);
        LocalisedText::SetText("Driver.Modifier.Named", sourceText);
    }
    LocalisedText::SetText(entry.targetKey, statText);
    GameUtility::SetSignedIntText(amountText, entry.amount, true);
    amountText->SetColour(GameUtility::GetAmountColour(entry.amount));
    // Brings the row back if it was hidden before it was given an entry.
    SetActive(true);
}

void CareerSeasonRow::Wire(Fields& fields) {
    WIRE(fields, teamText, yearText, winsText, podiumsText, pointsText, titleMarker, button);
}

void CareerSeasonRow::Setup(const CareerSeasonRecord& record) {
    // A season may have no team at all, or a placeholder that answers IsNoTeam; both show a minus
    // and leave the button unpressable.
    const bool hasTeam = record.team && !record.team->IsNoTeam();
    teamText->SetLiteralText(hasTeam ? std::string_view(record.team->name) : UiPalette::MinusText);
    // The marker only says that there was a title: one and three look the same.
    titleMarker->SetActive(record.titles > 0);
    GameUtility::SetNumberText(yearText, record.year);
    GameUtility::SetNumberText(winsText, record.wins);
    GameUtility::SetNumberText(podiumsText, record.podiums);
    GameUtility::SetNumberText(pointsText, record.points);
    button->SetInteractable(hasTeam);
    // The handler captures the team reference and not the record, so it does not depend on the
    // record after Setup returns.
    button->OnClick(*this,
                    [team = record.team] { UiManager::get_Instance().ShowScreenWithData(Screens::kTeamDetail, team); });
}

}  // namespace undercut
