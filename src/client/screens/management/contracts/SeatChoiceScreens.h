#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"
#include "model/people/Contract.h"

namespace undercut {

class Driver;
class DriverStatStepper;
class OptionSelector;
class PersonCard;

/// The newcomer who is the screen's data and the agreed terms, beside the driver whose seat the player picks for them.
class SeatChoiceScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

protected:
    Driver& GetNewcomer() const;
    Driver& GetOutgoing() const;

    ContractTerms terms;  // Set before `Show`.

private:
    void ShowTerms();
    void ShowOutgoing();

    Ref<PersonCard> newcomerCard, outgoingCard;
    Ref<DriverStatStepper> newcomerAttributes, outgoingAttributes;
    Ref<OptionSelector> seatSelector;
    Ref<Label> teamStatusText, wageText, termText, feeText;
    const Driver* seatChosenFor = nullptr;  // The newcomer whose seat the selector holds.
};

/// The last step of signing a driver who has accepted an offer.
class DriverSigningScreen : public SeatChoiceScreen {
public:
    static void Open(Driver& newcomer, const ContractTerms& agreed);

    /// Asks for the payment.
    bool ReturnFalseHook() override;
    bool GoHomeOnBack() override;
};

/// A graduate of the academy asks for a seat. Whatever the answer, the game then goes on.
class DriverReplacementScreen : public SeatChoiceScreen {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    /// Accepts.
    bool ReturnFalseHook() override;

private:
    void Decline();

    Ref<Button> declineButton;
};

}  // namespace undercut
