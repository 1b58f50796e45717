/*
 * Compares a car's chassis stats with figures captured earlier. Capture must come before Refresh
 * or HasNewUnlocks, as it sets the car they read. The car is watched, not copied, so both see its
 * parts as they are at the time of the call.
 */
#include "client/widgets/cars/CarPartComparison.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/car/Car.h"

#include <algorithm>

namespace undercut {

REGISTER_BEHAVIOUR(CarPartComparison);

void CarPartComparison::Row::Wire(Fields& fields) {
    WIRE(fields, changeObject, increaseArrow, decreaseArrow, oldTotalText, newTotalText);
}

void CarPartComparison::Wire(Fields& fields) {
    WIRE(fields, rows);
}

void CarPartComparison::Capture(const Car& watched) {
    car = watched;
    for (ChassisStat stat : kChassisStats) {
        At(rows, stat).capturedTotal = car->GetStatTotal(stat);
        At(rows, stat).capturedUnlocks = car->GetUnlockGroupCount(stat);
    }
}

void CarPartComparison::Refresh() {
    for (ChassisStat stat : kChassisStats) {
        const Row& row = At(rows, stat);
        const int total = car->GetStatTotal(stat);
        GameUtility::SetNumberText(row.oldTotalText, row.capturedTotal);
        GameUtility::SetNumberText(row.newTotalText, total);
        // Coloured by the sign of the change: from 40 to 46 the difference is 6, a gain.
        row.newTotalText->SetColour(GameUtility::GetSignColour(total - row.capturedTotal));
        row.changeObject->SetActive(total != row.capturedTotal);
        // The arrows follow unlock groups, not totals, so a total can move without showing either
        // arrow.
        row.increaseArrow->SetActive(car->GetUnlockGroupCount(stat) > row.capturedUnlocks);
        row.decreaseArrow->SetActive(car->GetUnlockGroupCount(stat) < row.capturedUnlocks);
    }
}

bool CarPartComparison::HasNewUnlocks() const {
    return std::ranges::any_of(kChassisStats, [this](ChassisStat stat) {
        // One stat with a gain is enough, even if another stat has lost an unlock.
        return car->GetUnlockGroupCount(stat) > At(rows, stat).capturedUnlocks;
    });
}

}  // namespace undercut
