/*
 * Lets the player try parts on the real cars and then keep or undo the result. The constructor
 * stores the parts that the cars start with; ChooseSeat and ToggleSwap change the choice, and
 * Apply then rebuilds both cars from those stored parts. Confirm leaves the cars as they are and
 * posts the news, while Cancel goes back to the start. Whichever takes effect first ends the
 * fitting, and the other then does nothing.
 */
#include "model/car/development/PartFitting.h"

#include "base/Lists.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/PartTypeTable.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/car/offers/PartOffers.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

#include <compare>
#include <utility>

namespace undercut {

// The type is read before the pointer is moved away, since the other constructor runs first.
PartFitting::PartFitting(Mode source, std::shared_ptr<CarPart> newPart) : PartFitting(Required(newPart).type) {
    mode = source;
    part = std::move(newPart);
}

PartFitting::PartFitting(CarPartType swappedType)
    : type(swappedType),
      cars(Game::PlayerTeam().cars),
      originals{cars->GetCar(0).SharePart(type), cars->GetCar(1).SharePart(type)} {}

bool PartFitting::CanFitNewPart() const {
    return part && !Game::PlayerChampionship().IsSpecPart(type);
}

void PartFitting::ChooseSeat(std::optional<int> newSeat) {
    seat = CanFitNewPart() ? newSeat : std::nullopt;
    Apply();
}

void PartFitting::ToggleSwap() {
    swapped = !swapped;
    Apply();
}

void PartFitting::Apply() const {
    // Starting from the originals each time keeps earlier tries from adding up. The new part goes
    // on last: with a swap and seat 0, car 0 gets the new part and car 1 gets car 0's old one.
    for (int index = 0; index < TeamCars::kCarCount; ++index) cars->GetCar(index).FitPart(At(originals, index));
    if (swapped) cars->SwapPart(type);
    if (seat) cars->GetCar(*seat).FitPart(part);
}

const CarPart& PartFitting::GetReplacedPart(int carSeat) const {
    return *At(originals, swapped ? TeamCars::kCarCount - 1 - carSeat : carSeat);
}

std::strong_ordering PartFitting::CompareWithStart(int carSeat) const {
    // Pairs compare the level first, so level 12 at condition 40 beats level 11 at condition 90.
    const auto worth = [](const CarPart& each) { return std::pair(each.level, each.GetCondition()); };
    return worth(cars->GetCar(carSeat).GetPart(type)) <=> worth(*At(originals, carSeat));
}

bool PartFitting::IsImprovement(int carSeat) const {
    return std::is_gt(CompareWithStart(carSeat));
}

bool PartFitting::IsWorse(int carSeat) const {
    return std::is_lt(CompareWithStart(carSeat));
}

void PartFitting::Confirm(std::function<void()> onPosted) {
    if (!CanConfirm()) return;
    ended = true;
    Game& game = Game::Current();
    Ref<Person> subject;
    FeedCategory news = FeedCategory::PartsSwapped;
    if (mode == Mode::Swap) {
        // A swap that is not switched on ends here without any news.
        if (!swapped || Game::PlayerChampionship().IsSpecPart(type)) return;
    } else {
        Driver& driver = cars->team->GetSeatedDriver(*seat);
        TextArgs::subject = subject = driver;
        cars->GetCar(*seat).NotifyDriverOfPartChange(*part, GetReplacedPart(*seat));
        if (mode == Mode::NewPart) {
            // A part won or given elsewhere goes on like a bought one: it earns nothing that a design earns.
            const bool designed = game.partDesign->IsDesign(*part);
            // IsDesign was asked first, because closing the job makes it answer false for the same
            // part.
            if (designed) game.partDesign->FitDesignedPart(*part, driver);
            news = designed ? FeedCategory::DesignedPartFitted : FeedCategory::BoughtPartFitted;
        } else {
            game.partOffers->CompletePurchase();
            news = FeedCategory::BoughtPartFitted;
        }
    }
    TextArgs::partType = type;
    game.tweetFeed->Post(news, subject, std::move(onPosted));
    TextArgs::partType = CarPartType::None;
    if (mode == Mode::NewPart && game.partDesign->HasFinishedJob()) game.partDesign->PostDesignFinished();
}

void PartFitting::Cancel() {
    if (std::exchange(ended, true) || !cars) return;
    seat.reset();
    swapped = false;
    Apply();
    if (mode == Mode::BoughtOffer) Game::Current().partOffers->ClearPendingPurchase();
}

void PartFitting::OfferToSell(std::function<void()> onSold) const {
    TextArgs::partType = type;
    const Transaction sale{PartTypeTable::GetScrapValue(type), FinanceCategory::CarParts, TransactionType::Income,
                           Localisation::GetText("Part.Sale")};
    TextArgs::partType = CarPartType::None;

    // Keeps its own share of the part, since the fitting may be gone when the player answers.
    // Removing the job first lets the last check find only other designs.
    const auto sell = [sold = part, onSold] {
        PartDesignOffice& office = *Game::Current().partDesign;
        office.RemoveJob(*sold);
        if (onSold) onSold();
        if (office.HasFinishedJob()) office.PostDesignFinished();
    };
    Game::Current().finance->ConfirmTransaction(
        sell, {}, sale,
        {.skipLimit = true,  // An income, which the overdraft limit never refuses.
         .title = Localisation::GetText("Part.Sale.Title"),
         .body = Localisation::GetText("Part.Sale.Body")});
}

}  // namespace undercut
