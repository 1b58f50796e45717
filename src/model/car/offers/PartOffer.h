#pragma once

#include <memory>
#include <vector>

#include "base/Money.h"
#include "model/ModelObject.h"

namespace undercut {

class CarPart;
class PartOffer;

using PartOfferList = std::vector<std::shared_ptr<PartOffer>>;

/// A ready-made part that a supplier will sell to the player.
class PartOffer : public ModelObject {
public:
    static constexpr int kTopGrade = 4;

    PartOffer() = default;
    PartOffer(std::shared_ptr<CarPart> offeredPart, int offeredGrade);

    /// Draws the price the first time that the offer is shown; it is kept from then on.
    void EnsurePrice();
    /// What the player pays, after any discount.
    Money GetPrice() const;

    static void SortByType(PartOfferList& offers, bool ascending);
    static void SortByGrade(PartOfferList& offers, bool ascending);
    static void SortByLevel(PartOfferList& offers, bool ascending);
    static void SortByCondition(PartOfferList& offers, bool ascending);
    /// Ascending puts the most design points first.
    static void SortByDesign(PartOfferList& offers, bool ascending);
    static void SortByPrice(PartOfferList& offers, bool ascending);

    void Serialise(Archive& archive) override;

    std::shared_ptr<CarPart> part;
    int grade = 0;  // 0 to 4; the top two are rare.
    bool isPurchased = false;
    bool isTaken = false;  // Held back: shown, but not for sale without the supplier network.
    Money price = 0;       // The list price; 0 until drawn.
};

}  // namespace undercut
