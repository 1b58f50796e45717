#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// A number with its sign; a dash for 0.
class SignedAmountText : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetAmount(int amount);

private:
    // All optional.
    Ref<Label> amountText;
    Ref<GameObject> positiveMarker;  // Also shown for 0.
    Ref<GameObject> negativeMarker;
    bool useAmountColour = false;
};

/// A change, shown by one text when it is a gain and by another when it is a loss.
class AmountDeltaText : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetAmount(int amount);

private:
    Ref<SignedAmountText> positiveText;
    Ref<SignedAmountText> negativeText;  // Also shows 0, if that is shown at all.
    bool showZero = false;
};

}  // namespace undercut
