#pragma once

#include "model/car/offers/PartOffer.h"

namespace undercut {

/// The hand-picked offers that every career opens with.
class PartOfferTuning {
public:
    /// Overwrites the parts and prices of the first ten offers.
    static void ApplyToOffers(const PartOfferList& offers);
};

}  // namespace undercut
