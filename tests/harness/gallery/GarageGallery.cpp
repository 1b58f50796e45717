/*
 * Plays a new career through the car, upgrade, part design and sponsor screens, taking pictures on
 * the way. The steps lean on one another: DesignStudio and WindTunnel are complete before a design
 * is opened, and the finished design is fitted before the sponsor screens. Slow progress is
 * skipped by calling the model directly, while the rest goes through the controls a player would
 * use.
 */
#include "client/ui/navigation/ScreenNames.h"
#include "harness/gallery/Gallery.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/car/offers/PartOffers.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/Game.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"
#include "support/game/GarageActions.h"

namespace undercut {

GALLERY_AREA(garage) {
    using namespace GarageActions;
    constexpr DesignRoles kRoles{DesignRole::Level, DesignRole::Condition, DesignRole::Level};
    game.StartCareer();
    Game& career = Game::Current();

    OpenCarsTab(game, Screens::kTeamDrivers);
    gallery.Take("Cars");
    OpenCarsTab(game, Screens::kPartOffers);
    gallery.Take("PartOffers");
    // front() relies on a new career having at least one current offer.
    AskToBuyPart(game, *career.partOffers->GetCurrentOffers().front());
    game.AnswerPopups();
    game.Click("car0");
    gallery.Take("Fitting");
    game.Continue();
    game.AnswerPopups();
    gallery.Take("CarSlots");
    game.Click("detailButton");
    gallery.Take("CarDetail");
    game.AnswerPopups();
    TrySwap(game, CarPartType::Brakes);
    gallery.Take("Swap");
    game.Back();

    BuyUpgrade(game, UpgradeId::DesignStudio);
    // Completes the studio just bought; KartTrack and MarketingOffice are bought after this call,
    // so they are still in progress in the Upgrades picture.
    career.upgrades->FinishAllInProgress();
    career.upgrades->CompleteUpgrade(UpgradeId::WindTunnel);
    BuyUpgrade(game, UpgradeId::KartTrack);
    BuyUpgrade(game, UpgradeId::MarketingOffice);
    game.Click("upgradeList");
    gallery.Take("Upgrades", 2);

    DesignPart(game, CarPartType::RearWing, kRoles);
    gallery.Take("PartChoice");
    OpenDesign(game, CarPartType::Brakes);
    gallery.Take("Design");
    game.Back();
    // The Brakes design is left and opened again around this upgrade, so "Design" shows the screen
    // without ProjectOffice and "DesignAssigned" shows it with the upgrade and with staff in the
    // roles.
    career.upgrades->CompleteUpgrade(UpgradeId::ProjectOffice);
    OpenDesign(game, CarPartType::Brakes);
    AssignStaff(game, kRoles);
    gallery.Take("DesignAssigned");
    career.partDesign->FinishAllNow();
    game.AnswerPopups();
    gallery.Take("DesignResult");
    game.Continue();
    gallery.Take("FittingDesign");
    FitPart(game, 1);

    game.ClickTab(Screens::kHome);
    game.ClickTab(Screens::kSponsors);
    gallery.Take("Sponsors");
    game.Click("offersButton");
    game.Click("offer0");
    gallery.Take("SponsorOffers");
}

}  // namespace undercut
