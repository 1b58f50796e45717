/*
 * Presses the controls of the management screens as a player would, to buy, design, fit and swap
 * parts, buy upgrades, invest and sign sponsors. OpenCarsTab brings the actions of the cars
 * section to their screen; the longer actions build on the shorter ones and then let AnswerPopups
 * confirm. The model is read to find an offer's place in its list and to learn whether a lead can
 * be chosen. No state is kept between calls, so the screen that one press leaves open decides what
 * the next can reach.
 */
#include "support/game/GarageActions.h"

#include "base/Lists.h"
#include "client/screens/management/garage/PartOfferRow.h"
#include "client/ui/navigation/ScreenNames.h"
#include "engine/Ui.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/Game.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"

#include <fmt/format.h>
#include <algorithm>

namespace undercut {

namespace GarageActions {

void OpenCarsTab(GameDriver& game, std::string_view screenName) {
    if (game.GetScreenName() == screenName) return;
    // Starting over from the hub makes the route the same from every other screen: hub, drivers,
    // then the tab asked for.
    if (game.GetScreenName() != Screens::kHome) game.ClickTab(Screens::kHome);
    game.ClickTab(Screens::kTeamDrivers);
    if (screenName != Screens::kTeamDrivers) game.ClickTab(screenName);
}

void Decline(GameDriver& game) {
    game.StepSeconds(0.3f);  // The popup opens.
    game.Click("cancelButton");
}

void AskToBuyPart(GameDriver& game, const PartOffer& offer) {
    OpenCarsTab(game, Screens::kPartOffers);
    for (const UiControl& control : game.Controls()) {
        // Every row has a button of this name, so the row's offer decides. It is compared by
        // address: an equal copy of the offer would not be found.
        if (control.name == "buyButton" && control.object->GetComponentInParents<PartOfferRow>()->GetOffer() == &offer)
            return game.Click(*control.object);
    }
    throw std::runtime_error("That part is not for sale " + game.Describe());
}

void BuyAndFitPart(GameDriver& game, const PartOffer& offer, int seat) {
    AskToBuyPart(game, offer);
    game.AnswerPopups();
    FitPart(game, seat);
}

void FitPart(GameDriver& game, int seat) {
    game.Click(fmt::format("car{}", seat));
    game.Continue();
    game.AnswerPopups();
}

void OpenDesign(GameDriver& game, CarPartType type) {
    OpenCarsTab(game, Screens::kPartChoice);
    // The end of a path singles out one tile's button: a type with the number 2 gives
    // "tile2/designButton".
    game.Click(fmt::format("tile{}/designButton", ToInt(type)));
}

void AssignStaff(GameDriver& game, const DesignRoles& roles, int leadSlot) {
    const auto click = [&game](int slot, std::string_view toggle) {
        const std::string card = fmt::format("/staff{}/", slot);
        // The toggles have the same names on each card, so the path tells them apart. The slashes
        // on both sides keep "/staff1/" from matching a card such as "/staff10/".
        for (const UiControl& control : game.Controls()) {
            if (control.name == toggle && control.path.find(card) != std::string::npos)
                return game.Click(*control.object);
        }
        throw std::runtime_error(fmt::format("Cannot press {}{} {}", card, toggle, game.Describe()));
    };
    for (int slot = 0; slot < Count(roles); ++slot)
        click(slot, roles[slot] == DesignRole::Level ? "levelToggle" : "conditionToggle");
    if (Game::Current().upgrades->IsCompleted(UpgradeId::ProjectOffice)) click(leadSlot, "leadToggle");
}

void DesignPart(GameDriver& game, CarPartType type, const DesignRoles& roles, int leadSlot) {
    OpenDesign(game, type);
    AssignStaff(game, roles, leadSlot);
    game.Continue();
    game.AnswerPopups();
}

void FitFinishedDesign(GameDriver& game, int seat) {
    if (game.GetScreenName() != Screens::kDesignResult) {
        OpenCarsTab(game, Screens::kTeamDrivers);
        game.Click("resultButton");
    }
    // Leaves the result for the fitting screen, which FitPart expects to be on.
    game.Continue();
    FitPart(game, seat);
}

void TrySwap(GameDriver& game, CarPartType type, int seat) {
    OpenCarsTab(game, Screens::kTeamDrivers);
    game.Click(fmt::format("car{}/partsButton", seat));
    game.Click(fmt::format("part{}", ToInt(type)));
    game.Click("swapToggle");
}

void SwapParts(GameDriver& game, CarPartType type) {
    TrySwap(game, type);
    game.Continue();
    game.AnswerPopups();
}

void AskToBuyUpgrade(GameDriver& game, UpgradeId id) {
    OpenCarsTab(game, Screens::kUpgradeDetail);
    game.Click(fmt::format("upgrade{}", ToInt(id)));
    game.Click("buyButton");
}

void BuyUpgrade(GameDriver& game, UpgradeId id) {
    AskToBuyUpgrade(game, id);
    game.AnswerPopups();
}

int InvestInNextCar(GameDriver& game, int levels) {
    OpenCarsTab(game, Screens::kInvestment);
    // Counts only the presses that worked: asked for 5 levels, with the fourth press refused, it
    // ends at 3, and 3 is returned. At 0 there is nothing to pay for.
    int chosen = 0;
    while (chosen < levels && game.Press("plusButton")) ++chosen;
    if (chosen == 0) return 0;
    game.Click("investButton");
    game.AnswerPopups();
    return chosen;
}

void AskToSignSponsor(GameDriver& game, const SponsorDeal& offer) {
    if (game.GetScreenName() != Screens::kHome) game.ClickTab(Screens::kHome);
    game.ClickTab(Screens::kSponsors);
    game.Click(fmt::format("slot{}/offersButton", offer.GetSlot()));
    // The offer's position in its slot names its control, so the third deal is "offer2". The offer
    // has to be one of these very objects, as the search compares addresses.
    const auto offers = Game::PlayerTeam().sponsors->GetDealsForSlot(offer.GetSlot());
    game.Click(
        fmt::format("offer{}", std::ranges::find(offers, &offer, &SponsorManager::DealPtr::get) - offers.begin()));
    game.Continue();
}

void SignSponsor(GameDriver& game, const SponsorDeal& offer) {
    AskToSignSponsor(game, offer);
    game.AnswerPopups();
}

}  // namespace GarageActions

}  // namespace undercut
