#include "client/widgets/race/FuelGauge.h"

#include <cmath>

#include "base/Math.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/images/SpriteImages.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/costs/FuelTimeCost.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

REGISTER_BEHAVIOUR(FuelGauge);

void FuelGauge::Wire(Fields& fields) {
    WIRE(fields, fuelBar, marginText, unitText, lowFuelWarning, marginOkIcon, underBurnIcon, overBurnIcon);
    WIRE_OPTIONAL(fields, fuelModeIcon);
}

int FuelGauge::GetTankPercent(const FuelTimeCost& fuel) {
    return std::max(Math::RoundToInt(fuel.GetFuelFraction() * 100), 0);
}

void FuelGauge::Refresh() {
    const FuelTimeCost& fuel = car->timeCosts->fuel;
    GameUtility::SetImageFill(fuelBar, fuel.GetFuelFraction());
    fuel.refuellingAllowed || !RaceSession::Current().IsRace() ? ShowTank(fuel) : ShowMargin(fuel);

    const float burnRate = fuel.GetEffectiveBurnRate();
    const bool isEven = Math::Approximately(burnRate, 1);
    underBurnIcon->SetActive(!isEven && burnRate < 1);
    overBurnIcon->SetActive(!isEven && burnRate > 1);
    if (fuelModeIcon) fuelModeIcon->SetFromCarFuelMode(*car);
}

void FuelGauge::ShowTank(const FuelTimeCost& fuel) {
    constexpr float kLowFraction = 0.15f;
    const RaceSession& session = RaceSession::Current();
    // The laps the fuel lasts in the car's engine mode, as the margin without refuelling counts them.
    const float laps = std::max(fuel.GetLapsOnFuel(fuel.GetFuelLaps()), 0.0f);
    // A lapped car's race ends at the leader's flag, as many laps short as it is down.
    const int lapsCounted = car->lapTiming->GetLapCount() + car->lapsDown;
    const float lapsRun = static_cast<float>(lapsCounted) +
                          (car->lapTiming->started ? car->pathTracker->GetLapFraction(PathId::RacingLine) : 0);
    // The laps to go after the one under way, the car's own as the note counts them rather than the leader's, so the
    // check mark never stands beside a tank that falls short of the flag.
    const int lapsAfterThis = std::max(session.totalLaps - lapsCounted - 1, 0);
    const bool reachesFlag = session.IsRace() && laps + lapsRun >= static_cast<float>(session.totalLaps);
    const bool isLastLap = session.IsRace() && !reachesFlag && laps <= 1;

    GameUtility::SetNumberTextWithSuffix(marginText, GetTankPercent(fuel));
    marginText->SetColour(reachesFlag ? UiPalette::Positive : isLastLap ? UiPalette::Negative : UiPalette::Neutral);
    LocalisedText::SetText(reachesFlag ? "Race.Fuel.ToFlag"
                           : isLastLap ? "Race.Fuel.LastLap"
                                       : "Race.Fuel.Tank",
                           unitText);
    lowFuelWarning->SetActive(session.IsRace() && !reachesFlag && fuel.GetFuelFraction() <= kLowFraction);
    marginOkIcon->SetActive(session.IsRace() && laps - static_cast<float>(lapsAfterThis) > 1);
}

float FuelGauge::GetMargin(const FuelTimeCost& fuel) {
    // At the rate of the car's engine mode, which the player chooses by this figure: a change of mode shows at once
    // what it does to the finish.
    return fuel.GetLapMargin(fuel.GetEffectiveBurnRate());
}

std::string FuelGauge::FormatMargin(float laps) {
    // Under a hundredth of a lap short is nothing to act on, and a bare minus would read as a shortfall.
    if (laps > kDeficitLaps && laps < 0) return GameUtility::FormatDecimal(0, 2);
    std::string text(laps < 0 ? UiPalette::MinusText : UiPalette::PlusText);
    return text.append(GameUtility::FormatDecimal(std::abs(laps), 2));
}

void FuelGauge::ShowMargin(const FuelTimeCost& fuel) {
    constexpr float kAlarmingDeficit = -1, kAmpleSurplus = 1.5f;  // Laps.
    const float margin = GetMargin(fuel);
    const bool isShort = IsShort(margin);

    marginText->SetText(FormatMargin(margin));
    marginText->SetColour(isShort ? UiPalette::Negative : UiPalette::Positive);
    LocalisedText::SetText(isShort ? "Race.Fuel.Short" : "Race.Fuel.Spare", unitText);
    lowFuelWarning->SetActive(margin < kAlarmingDeficit);
    marginOkIcon->SetActive(margin > kAmpleSurplus);
}

}  // namespace undercut
