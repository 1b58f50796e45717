/*
 * Marks the running instructions of the commanded car on three rows of toggles and sends a new
 * choice straight to the car. Wire connects the rows once to the fuel mode, the driving style and
 * the team order; Bind then reads the car afresh for each showing of the panel. Both find the car
 * through the static selection of RaceControlPanel, so that must be set before Bind runs or a
 * toggle is pressed. A toggle's index is the numeric value of its instruction.
 */
#include "client/screens/race/control/InstructionTogglesPanel.h"

#include "base/Lists.h"
#include "client/screens/race/control/RaceControlPanel.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "model/car/Car.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/text/TokenObject.h"

namespace undercut {

namespace {

template <class Instruction>
void ShowInstruction(const std::vector<Ref<Toggle>>& toggles, Instruction given) {
    // Each toggle is set, on or off, so the row shows exactly the given value; a value beyond the
    // row would leave it blank.
    for (int i = 0; i < Count(toggles); ++i) toggles[i]->SetIsOnWithoutNotify(i == ToInt(given));
}

/// An unlocked instruction takes the place of the ordinary one, which stays beside it only while the car still runs
/// it: the grid and the qualifying lap give the ordinary one to every car, and the choice in use is always in sight.
template <class Instruction>
void OfferInstruction(const std::vector<Ref<Toggle>>& toggles, Instruction ordinary, Instruction special, bool unlocked,
                      Instruction given) {
    // With the special mode unlocked and the ordinary one still running, both show. After the
    // player picks the special one, the ordinary toggle goes at the next Bind.
    At(toggles, ordinary)->SetActive(!unlocked || given == ordinary);
    At(toggles, special)->SetActive(unlocked);
}

}  // namespace

REGISTER_BEHAVIOUR(InstructionTogglesPanel);

template <class Instruction, class Sender>
void InstructionTogglesPanel::Listen(const std::vector<Ref<Toggle>>& toggles, Sender send) {
    for (int i = 0; i < Count(toggles); ++i) {
        toggles[i]->OnChanged(*this, [send, i](bool isOn) {
            // A toggle that goes off reports as well; only the one that comes on may send, or the
            // instruction just left would be sent too.
            if (!isOn) return;
            send(Required(RaceControlPanel::get_SelectedCar()), static_cast<Instruction>(i));
            // The instruction must reach the car first, since the gauges and the fuel plan are
            // worked out again from the car's new mode.
            Required(UiManager::get_Instance().GetScreen<RaceControlPanel>(Screens::kRaceControl)).RefreshDriverCard();
        });
    }
}

void InstructionTogglesPanel::Wire(Fields& fields) {
    WIRE(fields, engineModes, drivingStyles, teamOrders, lockedIndicator, letPassTitle);
    Listen<FuelMode>(engineModes, [](DriverCar& car, FuelMode mode) { car.timeCosts->fuel.SetMode(mode); });
    Listen<DrivingStyle>(drivingStyles,
                         [](DriverCar& car, DrivingStyle style) { car.timeCosts->drivingStyle.SetMode(style); });
    Listen<TeamOrder>(teamOrders, [](DriverCar& car, TeamOrder order) { car.runState->SetTeamOrder(order); });
}

void InstructionTogglesPanel::Bind() {
    const DriverCar& car = Required(RaceControlPanel::get_SelectedCar());
    const FuelTimeCost& fuel = car.timeCosts->fuel;
    OfferInstruction(engineModes, FuelMode::Overtake, FuelMode::SuperOvertake,
                     car.teamCar->IsSlotUnlocked(CarUnlock::SuperOvertake), fuel.mode);
    OfferInstruction(drivingStyles, DrivingStyle::Attack, DrivingStyle::SuperAttack,
                     car.teamCar->IsSlotUnlocked(CarUnlock::SuperAttack), car.timeCosts->GetDrivingStyleMode());
    // The marks are set without notifying; otherwise the handlers from Listen would send the car
    // its own instructions again.
    ShowInstruction(engineModes, fuel.mode);
    ShowInstruction(drivingStyles, car.timeCosts->GetDrivingStyleMode());
    ShowInstruction(teamOrders, car.runState->GetTeamOrder());
    const DriverCar* teammate = Game::Current().raceCars->FindTeammateCar(car);
    // A car without a team-mate gets an empty context, so the title still has a text.
    LocalisedText::SetText("PitWall.Order.LetPass", letPassTitle,
                           teammate ? TextContextOf(static_cast<Person*>(teammate->driver.get())) : TextContext{});

    lockedIndicator->SetActive(fuel.modeLocked);
    for (const auto& toggle : engineModes) toggle->SetInteractable(!fuel.modeLocked);
}

}  // namespace undercut
