/*
 * Draws a car's chassis stats as tiers. CarStatTotalLabel hands the car to one CarCategoryTierBars
 * per stat, which cuts the stat's total at the car's unlock thresholds.
 */
#include "client/widgets/cars/CarStatTotalLabel.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/car/Car.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarCategoryTierBars);
REGISTER_BEHAVIOUR(CarStatTotalLabel);

void CarCategoryTierBars::Wire(Fields& fields) {
    WIRE(fields, tiers, totalText, unlockText);
}

void CarCategoryTierBars::SetCar(const Car& car, ChassisStat stat) {
    const int total = car.GetStatTotal(stat);
    // Thresholds are running totals, so a tier spans the gap from the one before. With thresholds
    // 10 and 25 and a total of 18, the first tier gets capacity 10 and value 18, the second 15 and
    // 8. Nothing is clamped here, so the third gets 18 - 25 = -7.
    int start = 0;
    for (int step = 0; step < Count(tiers); ++step) {
        const int end = car.GetUnlockThreshold(stat, step);
        tiers[step]->SetProperty("capacity", end - start);
        tiers[step]->SetProperty("value", total - start);
        start = end;
    }
    GameUtility::SetNumberText(totalText, total);
    TextArgs::number = car.GetUnlockGroupCount(stat);
    TextArgs::number2 = Count(tiers);
    LocalisedText::SetText("Chassis.Unlocked", unlockText);
}

void CarStatTotalLabel::Wire(Fields& fields) {
    WIRE(fields, tierBars);
}

void CarStatTotalLabel::SetCar(const Car& car) {
    for (ChassisStat stat : kChassisStats) At(tierBars, stat)->SetCar(car, stat);
}

}  // namespace undercut
