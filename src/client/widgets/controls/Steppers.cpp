/*
 * Changes a shared number by one for each press. Bind sets the range and the buttons; Step then
 * writes the record, refreshes the buttons and calls the listener last.
 */
#include "client/widgets/controls/Steppers.h"

#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(CountStepper);
REGISTER_BEHAVIOUR(OptionIndexStepper);

void RecordStepper::Wire(Fields& fields) {
    WIRE(fields, minusButton, plusButton);
}

void RecordStepper::Bind(std::shared_ptr<int> newRecord, int newMinimum, int newMaximum) {
    record = std::move(newRecord);
    minimum = newMinimum;
    maximum = newMaximum;
    minusButton->OnClick(*this, &RecordStepper::Decrease);
    plusButton->OnClick(*this, &RecordStepper::Increase);
    Refresh();
}

void RecordStepper::Step(int change) {
    Required(record) += change;
    Refresh();
    if (changed) changed(*record);
}

// The buttons keep the range: a count of 11 with a maximum of 11 disables plus and leaves minus
// usable.
void RecordStepper::Refresh() {
    minusButton->SetInteractable(Required(record) > minimum);
    plusButton->SetInteractable(Required(record) < maximum);
}

void CountStepper::Setup(std::shared_ptr<int> count) {
    constexpr int kGreatestCount = 11;
    Bind(std::move(count), 1, kGreatestCount);
}

}  // namespace undercut
