/*
 * Prices one offer and sorts lists of offers for display. The list price is drawn once through
 * PartOffers and stored, while the upgrade discount is worked out at each reading, so it also
 * reaches prices drawn before the upgrade. The sorts share one helper and differ in their keys,
 * whose later elements break ties.
 */
#include "model/car/offers/PartOffer.h"

#include <algorithm>
#include <tuple>

#include "base/Archive.h"
#include "base/Math.h"
#include "model/car/CarPart.h"
#include "model/car/offers/PartOffers.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/Game.h"

namespace undercut {

namespace {

constexpr float kPurchasingOfficeFactor = 0.75f;

template <class Key>
void SortOffersBy(PartOfferList& offers, bool ascending, Key key) {
    // Descending swaps the operands instead of reversing the result, so offers with equal keys
    // keep their earlier order both ways.
    std::ranges::stable_sort(
        offers, [&](const auto& a, const auto& b) { return ascending ? key(*a) < key(*b) : key(*b) < key(*a); });
}

}  // namespace

PartOffer::PartOffer(std::shared_ptr<CarPart> offeredPart, int offeredGrade)
    : part(std::move(offeredPart)), grade(offeredGrade) {}

void PartOffer::EnsurePrice() {
    // Zero marks an undrawn price. ComputePrice is random, so a second call could change what the
    // player has already seen.
    if (price == 0) price = Game::Current().partOffers->ComputePrice(*part);
}

Money PartOffer::GetPrice() const {
    if (!Game::Current().upgrades->IsCompleted(UpgradeId::PurchasingOffice)) return price;
    // A list price of 1,000,000 is paid as 750,000; the stored price stays undiscounted.
    return Math::RoundToInt(static_cast<float>(price) * kPurchasingOfficeFactor);
}

void PartOffer::SortByType(PartOfferList& offers, bool ascending) {
    SortOffersBy(offers, ascending,
                 [](const PartOffer& offer) { return std::tuple(offer.part->type, -offer.part->level); });
}

void PartOffer::SortByGrade(PartOfferList& offers, bool ascending) {
    SortOffersBy(offers, ascending, [](const PartOffer& offer) { return std::tuple(offer.grade, offer.part->level); });
}

void PartOffer::SortByLevel(PartOfferList& offers, bool ascending) {
    SortOffersBy(offers, ascending,
                 [](const PartOffer& offer) { return std::tuple(offer.part->level, offer.part->GetCondition()); });
}

void PartOffer::SortByCondition(PartOfferList& offers, bool ascending) {
    SortOffersBy(offers, ascending,
                 [](const PartOffer& offer) { return std::tuple(offer.part->GetCondition(), offer.part->level); });
}

void PartOffer::SortByDesign(PartOfferList& offers, bool ascending) {
    SortOffersBy(offers, ascending, [](const PartOffer& offer) {
        // False sorts before true, so ascending puts parts with a design first; the negated
        // numbers then put higher totals and levels first.
        return std::tuple(!offer.part->design, -offer.part->GetDesignTotal(), -offer.part->level);
    });
}

void PartOffer::SortByPrice(PartOfferList& offers, bool ascending) {
    SortOffersBy(offers, ascending,
                 [](const PartOffer& offer) { return std::tuple(offer.GetPrice(), offer.part->level); });
}

void PartOffer::Serialise(Archive& archive) {
    // The two flags keep the keys of earlier saves.
    archive("part", part)
        .InRange("grade", grade, 0, kTopGrade)("bought", isPurchased)("heldBack", isTaken)("price", price);
    archive.Require(part != nullptr, "an offer has no part");
}
UNDERCUT_SAVED_TYPE(PartOffer);

}  // namespace undercut
