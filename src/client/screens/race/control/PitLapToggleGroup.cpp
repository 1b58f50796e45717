#include "client/screens/race/control/PitLapToggleGroup.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

REGISTER_BEHAVIOUR(PitLapToggleGroup);

void PitLapToggleGroup::Wire(Fields& fields) {
    WIRE(fields, lapToggles);
}

void PitLapToggleGroup::Refresh(PlanView) {
    SetActive(!RaceSession::Current().IsRace() && PitOrders::CanSendOut(GetCar()));
    At(lapToggles, 0)->SetIsOn(true);
}

int PitLapToggleGroup::GetTimedLaps() const {
    for (int i = 0; i < Count(lapToggles); ++i) {
        if (lapToggles[i]->IsOn()) return i + 1;
    }
    return 1;
}

}  // namespace undercut
