/*
 * Overwrites the start of a catalogue with a fixed table, row by row in list order. The offer
 * objects stay, and with them their grade and held-back flag, so PartOffers works out the grades
 * again afterwards.
 */
#include "model/car/offers/PartOfferTuning.h"

#include <optional>

#include "model/car/CarPart.h"

namespace undercut {
namespace {

struct FirstSeasonOffer {
    CarPartType type;
    int level;
    int condition;
    std::optional<IntArray3> design;  // None for a part without design points.
    Money price;
};

constexpr std::array<FirstSeasonOffer, 10> kFirstSeasonOffers = {{
    {CarPartType::Brakes, 112, 45, std::nullopt, 1'850'000},
    {CarPartType::RearWing, 76, 80, {{0, 1, 1}}, 1'800'000},
    {CarPartType::RearWing, 145, 25, std::nullopt, 2'100'000},
    {CarPartType::FrontWing, 89, 40, std::nullopt, 720'000},
    {CarPartType::FrontWing, 90, 60, std::nullopt, 760'000},
    {CarPartType::Suspension, 140, 23, std::nullopt, 2'200'000},
    {CarPartType::RearWing, 88, 50, {{0, 1, 0}}, 1'430'000},
    {CarPartType::Brakes, 94, 80, {{1, 0, 0}}, 600'000},
    {CarPartType::FrontWing, 104, 40, std::nullopt, 1'000'000},
    {CarPartType::FrontWing, 78, 80, std::nullopt, 800'000},
}};

}  // namespace

void PartOfferTuning::ApplyToOffers(const PartOfferList& offers) {
    // The shorter of table and list sets the end, so a short catalogue takes just the first rows.
    for (std::size_t i = 0; i < kFirstSeasonOffers.size() && i < offers.size(); ++i) {
        const FirstSeasonOffer& row = kFirstSeasonOffers[i];
        PartOffer& offer = *offers[i];
        offer.part = std::make_shared<CarPart>(row.type, row.level, row.condition);
        offer.part->design = row.design;
        // As this isn't zero, EnsurePrice keeps it and draws no random price for these offers.
        offer.price = row.price;
    }
}

}  // namespace undercut
