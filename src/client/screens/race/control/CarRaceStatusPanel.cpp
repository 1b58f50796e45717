/*
 * Fills a panel about one car: driver, qualifying lap, tyres, fuel, setup and instructions. Setup
 * stores the car and then runs three helpers, which all read it from there and so cannot run
 * earlier. Texts with figures in them go through the shared TextArgs, set just before the text
 * that uses them.
 */
#include "client/screens/race/control/CarRaceStatusPanel.h"

#include <string>

#include "client/screens/race/control/RaceControlPanel.h"
#include "client/screens/race/control/SetupChangeOption.h"
#include "client/screens/race/control/TyreChoiceOption.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/gauges/TyreCompoundIcon.h"
#include "client/widgets/images/SpriteImages.h"
#include "client/widgets/race/FuelGauge.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/costs/FuelTimeCost.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/tyres/TyreSet.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarRaceStatusPanel);

void CarRaceStatusPanel::Wire(Fields& fields) {
    WIRE(fields, portrait, teamTint, seatText, nameText, positionText, lapTimeText, gapText, controlButton);
    WIRE(fields, tyreIcon, compoundText, tyreLifeText, fuelGauge, fuelLapsText, fuelReachText);
    WIRE(fields, gearText, aeroText, setupSliders, drivingStyleIcon, fuelModeIcon, drivingStyleText, fuelModeText);
    // The car is read at the moment of the click, so the button follows the latest Setup, which
    // must have run before the first click.
    controlButton->OnClick(*this, [this] { RaceControlPanel::OpenFromStrategy(*car); });
}

void CarRaceStatusPanel::Setup(DriverCar& shown, int position) {
    car = &shown;
    portrait->SetPerson(*car->driver);
    teamTint->SetColour(car->driver->GetTeamColour());
    nameText->SetLiteralText(car->driver->displayName);
    // Seats count from zero, so seat 0 reads as 1.
    TextArgs::number = car->seat + 1;
    LocalisedText::SetText("PitWall.Grid.Seat", seatText);
    GameUtility::SetOrdinalText(position, positionText);

    ShowQualifyingLap(position);
    ShowTyresAndFuel();
    ShowSetupAndInstructions();
}

void CarRaceStatusPanel::ShowQualifyingLap(int position) {
    const RaceResultList* results = RaceSession::Current().weekend->results.GetFirstList(SessionType::Timed);
    const RaceResultEntry* entry = results ? results->FindEntry(*car->driver) : nullptr;
    // False in three cases: no timed session has results, this driver is not in them, or the entry
    // holds no lap time. A dash then stands for both lap and gap.
    const bool hasLap = entry && entry->bestLapTime > 0;
    const std::string dash(UiPalette::MinusText);
    lapTimeText->SetText(hasLap ? GameUtility::FormatLapTime(false, entry->bestLapTime) : dash);
    lapTimeText->SetColour(position == 1 ? UiPalette::FastestTime : UiPalette::Neutral);
    // A gap of zero also reads as a dash, so the fastest car shows its lap time without a gap.
    gapText->SetText(hasLap && entry->gap > 0 ? GameUtility::FormatTimeGap(false, entry->gap) : dash);
}

void CarRaceStatusPanel::ShowTyresAndFuel() {
    const TyreSet& tyres = car->pitState->GetTyres();
    tyreIcon->ShowTyreSet(tyres);
    GameUtility::SetEnumText(compoundText, tyres.compound);
    TyreOptionEntry::SetLifeText(tyreLifeText, tyres, *car);

    const FuelTimeCost& fuel = car->timeCosts->fuel;
    const int laps = fuel.GetLapsOfFuel();
    const int raceLaps = RaceSession::Current().totalLaps;
    // Laps of fuel as a share of the race: 30 laps in a 60-lap race fill half the gauge. The casts
    // keep the fraction, and the race length must not be zero.
    fuelGauge->SetFill(static_cast<float>(laps) / static_cast<float>(raceLaps));
    TextArgs::number = laps;
    TextArgs::number2 = raceLaps;
    LocalisedText::SetText("PitWall.Grid.Fuel", fuelLapsText);
    if (fuel.refuellingAllowed) {
        // As far as the load lasts in the car's engine mode, as the pit screen's plan counts it.
        const bool reachesFlag = fuel.GetWholeLapsOnFuel(laps) >= raceLaps;
        LocalisedText::SetText(reachesFlag ? "PitWall.Grid.FuelToFlag" : "PitWall.Grid.FuelShort", fuelReachText);
        return;
    }
    // Without refuelling the tank holds the race at a burn rate of 1, so whether it lasts is down to the engine mode;
    // the figure is the one that the car's row gives once the race is under way.
    const float margin = FuelGauge::GetMargin(fuel);
    if (!FuelGauge::IsShort(margin)) return LocalisedText::SetText("PitWall.Grid.FuelToFlag", fuelReachText);
    // The text states a shortfall, so the sign is turned: a margin of -1.25 is passed on as 1.25.
    TextArgs::text2 = GameUtility::FormatDecimal(-margin, 2);
    LocalisedText::SetText("PitWall.Grid.FuelShortOfFlag", fuelReachText);
}

void CarRaceStatusPanel::ShowSetupAndInstructions() {
    const CarPitState& fitted = *car->pitState;
    LocalisedText::SetText(SetupChangeOption::GetGearKey(fitted.gearSetting), gearText);
    LocalisedText::SetText(SetupChangeOption::GetAeroKey(fitted.aeroSetting), aeroText);
    // The order is fixed: the first slider takes cornering and the second top speed, so the wired
    // list must hold them in that order.
    setupSliders[0]->SetNormalisedValue(fitted.GetCurrentGauges().cornering);
    setupSliders[1]->SetNormalisedValue(fitted.GetCurrentGauges().topSpeed);

    drivingStyleIcon->SetFromCar(*car);
    fuelModeIcon->SetFromCarFuelMode(*car);
    GameUtility::SetEnumText(drivingStyleText, car->timeCosts->GetDrivingStyleMode());
    GameUtility::SetEnumText(fuelModeText, car->timeCosts->fuel.mode);
}

}  // namespace undercut
