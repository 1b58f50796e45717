/*
 * A race popup whose opening button comes and goes with the stewards' state for the car, which it
 * remembers to notice changes.
 */
#pragma once

#include "client/screens/race/rows/RaceInfoPopup.h"
#include "model/race/cars/RaceControlRecordList.h"

namespace undercut {

/// What the stewards have to say about a car.
class CarStateIconToggle : public RaceInfoPopup {
public:
    void Wire(Fields& fields) override;
    void Initialise(DriverCar& newCar) override;
    void Dismiss() override;

protected:
    void Update() override;

private:
    using State = RaceControlRecordList::State;

    void ShowState();

    Ref<Label> openerText;
    Ref<Label> titleText;
    Ref<Label> bodyText;
    // Dismiss reads this too, to decide whether the button goes with the panel.
    State shownState = State::None;
};

}  // namespace undercut
