/*
 * Opens a panel with one car's stat totals, titled with its driver's name, and ties a tutorial
 * step to it. Show starts the step, and both the close button and disabling the panel end it.
 */
#include "client/widgets/cars/CarDetailPopup.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/cars/CarStatTotalLabel.h"
#include "model/car/Car.h"
#include "model/game/Game.h"
#include "model/game/TutorialManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarDetailPopup);

void CarDetailPopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, statTotals, closeButton, titleText);
    closeButton->OnClick(*this, [this] {
        EndTutorialStep();
        Close();
    });
}

// Covers a popup that goes away without its close button.
void CarDetailPopup::OnDisable() {
    EndTutorialStep();
}

void CarDetailPopup::EndTutorialStep() {
    if (Game::HasGame()) Game::Current().tutorial->HideIndexedStep(kTutorialStep);
}

void CarDetailPopup::Show(const Car& car) {
    ShowPanel();
    // Set before the title is looked up. The car must have a driver, as Required demands one.
    TextArgs::text2 = Required(car.GetTeam().GetDriver(car.carIndex)).displayName;
    LocalisedText::SetText("CarDetail.Title", titleText);
    statTotals->SetCar(car);
    if (Game::HasGame()) Game::Current().tutorial->ShowIndexedStep(kTutorialStep);  // It explains the popup.
}

}  // namespace undercut
