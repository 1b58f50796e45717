/*
 * Shows the parts on one driver's car and lets a click on a part lead to its swap. Show resolves
 * the driver through GetDriver and hands the car to the slot views, while each SpecPartNotice
 * keeps its part type and, when clicked, asks the current CarSlotsScreen which driver to take
 * along to the fitting screen. Once a part is fitted, PartFittingScreen calls SelectSlot here.
 */
#include "client/screens/management/garage/CarSlotsScreen.h"

#include "base/Lists.h"
#include "client/screens/management/garage/PartFittingScreen.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "client/widgets/cars/CarPartSlotView.h"
#include "client/widgets/cars/DriverCarSummaryPanel.h"
#include "client/widgets/cars/PartRankBadge.h"
#include "model/car/TeamCars.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(SpecPartNotice);
REGISTER_BEHAVIOUR(CarSlotsScreen);

void SpecPartNotice::Wire(Fields& fields) {
    WIRE(fields, button);
    button->OnClick(*this, &SpecPartNotice::OnClick);
}

void SpecPartNotice::SetPartType(CarPartType type) {
    partType = type;
    button->SetInteractable(!Game::PlayerChampionship().IsSpecPart(type));
}

void SpecPartNotice::OnClick() {
    UiManager& ui = UiManager::get_Instance();
    const auto* slots = ui.GetCurrent<CarSlotsScreen>();
    if (!slots) return;
    ui.ShowScreenWithData(Screens::kPartFitting, &slots->GetDriver());
    // This has to follow the change of screen, because the fitting screen's Show hides its content
    // and may begin another fitting, which ShowSwap then replaces.
    if (auto* fitting = ui.GetCurrent<PartFittingScreen>()) fitting->ShowSwap(partType);
}

void CarSlotsScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, ratingPanel, carImage, slotViews, slotButtons, animator);
    WIRE_OPTIONAL(fields, rankBadges);
}

Driver& CarSlotsScreen::GetDriver() const {
    // The history may lead back here after the driver has left.
    Driver* driver = get_Data<Driver>();
    const Team& team = Game::PlayerTeam();
    // IndexOfDriver is negative for someone outside the team; then, as with no data at all, the
    // screen falls back to seat 0.
    return driver && team.IndexOfDriver(*driver) >= 0 ? *driver : team.GetSeatedDriver(0);
}

void CarSlotsScreen::Show() {
    Driver& driver = GetDriver();
    TextArgs::subject = driver;
    ScreenBase::Show();

    const Car& car = Game::PlayerTeam().cars->GetCarOfDriver(driver);
    ratingPanel->SetDriver(driver, car);
    carImage->SetTeam(Game::PlayerTeam());
    for (CarPartType type : kCarPartTypes) {
        At(slotViews, type)->Setup(car, type);
        At(slotButtons, type)->SetPartType(type);
    }
    // The badges are wired as optional, so this list may be empty.
    for (const auto& badge : rankBadges) badge->Setup(&driver);
}

void CarSlotsScreen::SelectSlot(CarPartType type, bool animateScreen) {
    At(slotViews, type)->PlayHighlight();
    if (animateScreen) animator->SetTrigger("Pulse");
}

}  // namespace undercut
