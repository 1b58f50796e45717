/*
 * Shows signed amounts. The single text formats, colours and marks one number; the delta pairs two
 * such texts and passes the amount to the one that fits its sign.
 */
#include "client/widgets/labels/AmountTexts.h"

#include "client/ui/UiPalette.h"
#include "client/ui/UiUtility.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "text/ColourUtility.h"

namespace undercut {

REGISTER_BEHAVIOUR(SignedAmountText);
REGISTER_BEHAVIOUR(AmountDeltaText);

void SignedAmountText::Wire(Fields& fields) {
    WIRE_OPTIONAL(fields, amountText, positiveMarker, negativeMarker, useAmountColour);
}

void SignedAmountText::SetAmount(int amount) {
    if (amount == 0) {
        GameUtility::SetText(amountText, UiPalette::MinusText);
    } else {
        GameUtility::SetSignedIntText(amountText, amount);
    }
    // Without the flag the label keeps the colour it already has.
    if (useAmountColour) GameUtility::SetColour(amountText, GameUtility::GetAmountColour(amount));
    GameUtility::SetActiveIfChanged(positiveMarker, amount >= 0);
    GameUtility::SetActiveIfChanged(negativeMarker, amount < 0);
}

void AmountDeltaText::Wire(Fields& fields) {
    WIRE(fields, positiveText, negativeText, showZero);
}

void AmountDeltaText::SetAmount(int amount) {
    positiveText->SetActive(amount > 0);
    // With showZero off, 0 hides both texts, though the negative one still receives the amount; -3
    // shows the negative text alone.
    negativeText->SetActive(amount < 0 || (amount == 0 && showZero));
    (amount > 0 ? positiveText : negativeText)->SetAmount(amount);
}

}  // namespace undercut
