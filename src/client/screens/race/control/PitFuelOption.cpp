#include "client/screens/race/control/PitFuelOption.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Time.h"
#include "client/ui/ScreenKit.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

REGISTER_BEHAVIOUR(PitFuelOption);

void PitFuelOption::Wire(Fields& fields) {
    WIRE(fields, plusButton, minusButton, fuelGauge, planText, lapsText, reachText, noRefuelObject);
    plusButton->OnClick(*this, [this] { Step(1); });
    minusButton->OnClick(*this, [this] { Step(-1); });
    fields.On("Hold", [this](const Value& direction) { Hold(direction.ToInt()); });
}

void PitFuelOption::Refresh(PlanView view) {
    const RaceSession& session = RaceSession::Current();
    SetActive(session.IsRace());
    if (!session.IsRace()) return;

    const bool refuelling = GetCar().timeCosts->fuel.refuellingAllowed;
    plusButton->SetActive(refuelling);
    minusButton->SetActive(refuelling);
    reachText->SetActive(refuelling);
    noRefuelObject->SetActive(!refuelling);

    const bool hasRequest = refuelling && view == PlanView::Planned && GetPlan().fuelRequested;
    lapDelta = hasRequest ? GetPlan().fuelLaps - GetCurrentFuelLaps() : 0;
    // The amount of a stop that has been called is the player's own choice.
    if (refuelling && session.HasState() && view == PlanView::Current) RaiseToRaceNeed();
    ShowPlan();
}

float PitFuelOption::GetTimeCost() const {
    return RaceSession::Current().IsRace() ? GetPlan().GetRefuelTime() : 0;
}

void PitFuelOption::Update() {
    constexpr float kRepeatDelay = 0.5f;  // Seconds.
    if (heldDirection == 0) return;
    holdTime += Time::UnscaledDeltaTime();
    if (holdTime >= kRepeatDelay && (heldDirection > 0 ? plusButton : minusButton)->IsInteractable())
        Step(heldDirection);
}

int PitFuelOption::GetCurrentFuelLaps() {
    const RaceSession& session = RaceSession::Current();
    const FuelTimeCost& fuel = GetCar().timeCosts->fuel;
    if (!session.HasState()) return fuel.GetLapsOfFuel();
    return std::max(Math::RoundToInt(session.finished ? fuel.GetFuelLaps() : fuel.GetLapsLeftAfterThisLap()), 0);
}

int PitFuelOption::GetLowestLaps() {
    // A stop can only put fuel in; what the car brings to the pits stays in the tank. On the grid the tank is filled
    // to the choice.
    return RaceSession::Current().HasState() ? GetCurrentFuelLaps() : 0;
}

int PitFuelOption::GetTankLaps() {
    return GetCar().timeCosts->fuel.maxLaps;
}

void PitFuelOption::Hold(int direction) {
    heldDirection = direction;
    holdTime = 0;
}

void PitFuelOption::Step(int laps) {
    lapDelta += laps;
    lapDelta != 0 ? GetPlan().RequestFuel(GetPlannedLaps()) : GetPlan().ResetFuelRequest();
    ShowPlan();
    OnChanged();
}

void PitFuelOption::OnInstructionsChanged() {
    if (!RaceSession::Current().IsRace()) return;
    // A requested load stays as it was asked for; how far it goes follows the engine mode.
    if (GetPlan().fuelRequested && GetCar().timeCosts->fuel.refuellingAllowed)
        lapDelta = GetPlan().fuelLaps - GetCurrentFuelLaps();
    ShowPlan();
}

void PitFuelOption::RaiseToRaceNeed() {
    const FuelTimeCost& fuel = GetCar().timeCosts->fuel;
    const int lapsToGo = RaceSession::Current().totalLaps - GetCar().lapTiming->GetLapCount();
    // What the rest of the race takes in the engine mode the car is in, and no less in a mode that saves fuel.
    const int need = std::min(GetTankLaps(), std::max(lapsToGo, fuel.GetFuelForLaps(lapsToGo)));
    if (GetPlannedLaps() >= need) return;
    lapDelta += need - GetPlannedLaps();
    GetPlan().RequestFuel(need);
}

void PitFuelOption::ShowPlan() {
    const int laps = GetPlannedLaps();
    GameUtility::SetNumberText(planText, laps);
    LocalisedText::SetText(Localisation::GetCountKey("PitWall.Fuel.Laps", laps), lapsText);
    fuelGauge->SetFill(static_cast<float>(laps) / static_cast<float>(std::max(GetTankLaps(), 1)));
    plusButton->SetInteractable(laps < GetTankLaps());
    minusButton->SetInteractable(laps > GetLowestLaps());

    // The last lap that the load sees out, in the engine mode the car is in.
    TextArgs::number = PitOrders::GetLapsDoneAtStop(GetCar()) + GetCar().timeCosts->fuel.GetWholeLapsOnFuel(laps);
    TextArgs::number2 = RaceSession::Current().totalLaps;
    const bool reachesFlag = TextArgs::number >= PitOrders::GetFlagLap(GetCar());
    LocalisedText::SetText(reachesFlag ? "PitWall.Fuel.ToFlag" : "PitWall.Fuel.ToLap", reachText);
    SetProperty("reachesFlag", reachesFlag);
}

}  // namespace undercut
