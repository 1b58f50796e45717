/*
 * Offers the length of a qualifying run as a row of toggles and writes the choice into the car's
 * run plan. Refresh must run before the toggles can act, as it is what connects them.
 */
#include "client/screens/race/control/PitLapToggleGroup.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

REGISTER_BEHAVIOUR(PitLapToggleGroup);

void PitLapToggleGroup::Wire(Fields& fields) {
    WIRE(fields, lapToggles);
}

void PitLapToggleGroup::Refresh(PlanView view) {
    SetActive(!RaceSession::Current().IsRace() && PitOrders::CanSendOut(GetCar()));
    const int shownLaps = view == PlanView::Planned ? GetCar().runState->GetRunLaps() : 1;
    // A run length without a toggle falls back to the first one: with three toggles, 3 marks index
    // 2, while 0 or 4 marks index 0.
    const int shown = shownLaps >= 1 && shownLaps <= Count(lapToggles) ? shownLaps - 1 : 0;
    for (int i = 0; i < Count(lapToggles); ++i) {
        lapToggles[i]->SetIsOnWithoutNotify(i == shown);
        lapToggles[i]->OnChanged(*this, [this](bool isOn) {
            if (!isOn) return;
            PitOrders::PlanRun(GetCar(), GetTimedLaps());
            OnChanged();
        });
    }
    // The marks were set silently, so the plan is written here. This must follow the loop, because
    // GetTimedLaps reads the toggles.
    if (IsActiveSelf()) PitOrders::PlanRun(GetCar(), GetTimedLaps());
}

float PitLapToggleGroup::GetTimeCost() const {
    return GetPlan().GetRefuelTime();
}

int PitLapToggleGroup::GetTimedLaps() const {
    for (int i = 0; i < Count(lapToggles); ++i) {
        if (lapToggles[i]->IsOn()) return i + 1;
    }
    return 1;
}

}  // namespace undercut
