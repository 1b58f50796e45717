/*
 * Lets the player put a new part on one of the cars, or swap a part between them, and confirm or
 * drop the result. Show begins a fitting from a gift, a purchase or a finished design, and
 * ShowSwap begins one for a part type; both go through Begin, which sets up the panels. The
 * toggles change the fitting and then call Refresh. ReturnFalseHook confirms and moves on to the
 * car slots, while Hide cancels through End.
 */
#include "client/screens/management/garage/PartFittingScreen.h"

#include "base/Lists.h"
#include "client/screens/management/garage/CarSlotsScreen.h"
#include "client/screens/management/garage/DriverCarPanel.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/cars/CarPartSlotView.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/car/offers/PartOffers.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"

namespace undercut {

REGISTER_BEHAVIOUR(PartFittingScreen);

void PartFittingScreen::OpenWithGift(std::shared_ptr<CarPart> part) {
    UiManager& ui = UiManager::get_Instance();
    // The gift must be in place before the screen shows, because Show is where it is picked up.
    Required(ui.GetScreen<PartFittingScreen>(Screens::kPartFitting)).gift = std::move(part);
    ui.ShowScreen(Screens::kPartFitting);
}

void PartFittingScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, panels, content, partView, swapToggle, sellButton);
    for (const auto& panel : panels) panel->toggle->OnChanged(*this, &PartFittingScreen::OnCarToggle);
    sellButton->OnClick(*this, &PartFittingScreen::OfferToSell);
    swapToggle->OnChanged(*this, [this] {
        fitting->ToggleSwap();
        Refresh();
    });
}

void PartFittingScreen::GetStyleForGameMode() {
    // Without the menu, since the cars on show must not be saved and a paid part must not be left behind.
    SetBottomBarMode(BottomBarMode::Editing);
    SetTopBarMode(TopBarMode::Editing);
}

void PartFittingScreen::Show() {
    ScreenBase::Show();
    // Stays hidden when Show finds nothing to offer, until ShowSwap begins a fitting.
    content->SetActive(false);
    SetHudButtonsInteractable(false);

    const Game& game = Game::Current();
    if (gift) {
        // The gift is taken out here, so that the next Show does not offer it again.
        Begin({PartFitting::Mode::NewPart, std::exchange(gift, nullptr)});
    } else if (game.partOffers->pendingPurchase) {
        Begin({PartFitting::Mode::BoughtOffer, game.partOffers->pendingPurchase->part});
    } else if (game.partDesign->HasFinishedJob()) {
        Begin({PartFitting::Mode::NewPart, game.partDesign->GetFinishedPart()});
    }
}

void PartFittingScreen::ShowSwap(CarPartType type) {
    // Show may just have begun a fitting of its own, which has to be cancelled before it is
    // replaced.
    End();
    Begin(PartFitting(type));
}

void PartFittingScreen::Begin(PartFitting newFitting) {
    fitting = std::move(newFitting);
    // Null for a swap, which the title, the properties and the part view below go by.
    const CarPart* part = fitting->GetPart();
    content->SetActive(true);
    SetProperty("swapping", !part);
    SetProperty("standard", part && !fitting->CanFitNewPart());
    SetTopBarTitle(part ? "Fitting.Title" : "Fitting.SwapTitle");
    SetTopBarSubtitle("Common.Confirm");
    SetHudExtrasVisible(fitting->GetMode() != PartFitting::Mode::BoughtOffer);
    sellButton->SetActive(fitting->GetMode() == PartFitting::Mode::NewPart);
    swapToggle->SetIsOnWithoutNotify(false);
    partView->SetPart(part ? *part : Game::PlayerTeam().GetCar(0).GetPart(fitting->GetType()));

    for (int seat = 0; seat < Count(panels); ++seat) {
        panels[seat]->Setup(seat, fitting->GetType());
        // Silent, as a notification would run OnCarToggle and refresh panels that are not yet set
        // up.
        panels[seat]->toggle->SetIsOnWithoutNotify(false);
        panels[seat]->toggle->SetInteractable(fitting->CanFitNewPart());
    }
    Refresh();
}

void PartFittingScreen::End() {
    if (fitting) fitting->Cancel();
    fitting.reset();
}

void PartFittingScreen::Hide() {
    End();
    ScreenBase::Hide();
}

void PartFittingScreen::Refresh() {
    for (const auto& panel : panels) panel->Refresh();
    SetHudButtonsInteractable(fitting->CanConfirm());
}

void PartFittingScreen::OnCarToggle() {
    std::optional<int> chosen;
    for (int seat = 0; seat < Count(panels); ++seat) {
        if (panels[seat]->toggle->IsOn()) chosen = seat;
    }
    // Without a chosen car this passes an empty seat, which withdraws an earlier choice.
    fitting->ChooseSeat(chosen);
    Refresh();
}

bool PartFittingScreen::ReturnFalseHook() {
    if (!fitting || !fitting->CanConfirm()) return true;
    const Driver* returnDriver = get_Data<Driver>();
    // Without a chosen seat, the driver the screen was opened with decides, so a swap begun from
    // seat 1 returns to seat 1. Without either, it is seat 0.
    const int seat = fitting->GetSeat().value_or(returnDriver ? returnDriver->GetSeatIndex() : 0);

    // The type and the flag are copied now, since the fitting is gone once this screen hides. The
    // callback looks for the car slots when it runs, and does nothing if another screen is on
    // show.
    fitting->Confirm([type = fitting->GetType(), unlocked = At(panels, seat)->GetComparisonFlag()] {
        if (auto* slots = UiManager::get_Instance().GetCurrent<CarSlotsScreen>()) slots->SelectSlot(type, unlocked);
    });
    UiManager::get_Instance().ShowScreenWithData(Screens::kCarSlots, Game::PlayerTeam().GetDriver(seat));
    return true;
}

bool PartFittingScreen::GoHomeOnBack() {
    // A new part is not simply left behind: going back offers to sell it instead.
    if (!fitting || fitting->GetMode() != PartFitting::Mode::NewPart) return ScreenBase::GoHomeOnBack();
    OfferToSell();
    return true;
}

void PartFittingScreen::OfferToSell() {
    fitting->OfferToSell([] { UiManager::get_Instance().ShowScreen(Screens::kTeamDrivers); });
}

bool PartFittingScreen::IsImprovementForDriver(const Driver& driver) const {
    const int seat = Game::PlayerTeam().IndexOfDriver(driver);
    return fitting && seat >= 0 && fitting->IsImprovement(seat);
}

bool PartFittingScreen::IsCandidateWorseForDriver(const Driver& driver) const {
    const int seat = Game::PlayerTeam().IndexOfDriver(driver);
    return fitting && seat >= 0 && fitting->IsWorse(seat);
}

}  // namespace undercut
