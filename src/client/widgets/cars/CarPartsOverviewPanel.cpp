/*
 * Shows one part type side by side for both of the player's cars. The two buttons go through Step,
 * which works out the neighbouring type and hands it to SetPartType, the one place that redraws
 * the panel and reports the change.
 */
#include "client/widgets/cars/CarPartsOverviewPanel.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/cars/CarPartSlotView.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarPartsOverviewPanel);

void CarPartsOverviewPanel::Wire(Fields& fields) {
    WIRE(fields, driverTexts, slotViews, partTypeText, previousButton, nextButton);
    previousButton->OnClick(*this, [this] { Step(-1); });
    nextButton->OnClick(*this, [this] { Step(1); });
}

void CarPartsOverviewPanel::Step(int direction) {
    // Adding the count keeps the dividend from going negative: if there were 6 types, a step of -1
    // from index 0 would give (0 - 1 + 6) % 6 = 5, the last one.
    SetPartType(At(kCarPartTypes, (ToInt(partType) + direction + kCarPartTypeCount) % kCarPartTypeCount));
}

void CarPartsOverviewPanel::SetPartType(CarPartType type) {
    partType = type;
    const Team& team = Game::PlayerTeam();
    GameUtility::SetEnumText(partTypeText, type);
    for (int seat = 0; seat < TeamCars::kCarCount; ++seat) {
        driverTexts[seat]->SetLiteralText(team.GetSeatedDriver(seat).displayName);
        slotViews[seat]->Setup(team.GetCar(seat), type);
    }
    if (onChanged) onChanged(type);
}

}  // namespace undercut
