/*
 * Lists the parts on offer, sorted by a chosen key and compared with those on a chosen car, and
 * keeps one part type marked across the tabs and the rows. A sort tab or another car rebuilds the
 * rows through RefreshRows. A type tab goes to the overview, whose onChanged leads to OnTypeShown;
 * that updates the tabs and the marks without a rebuild.
 */
#include "client/screens/management/garage/PartOffersScreen.h"

#include "base/Lists.h"
#include "client/screens/management/garage/PartOfferRow.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/cars/CarPartsOverviewPanel.h"
#include "client/widgets/cars/DriverCarSummaryPanel.h"
#include "client/widgets/controls/TogglePair.h"
#include "model/car/CarPart.h"
#include "model/car/offers/PartOffers.h"
#include "model/game/Game.h"
#include "model/game/GameCounters.h"

#include <algorithm>

namespace undercut {

REGISTER_BEHAVIOUR(PartOffersScreen);

void PartOffersScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, rows, sortTabs, typeTabs, comparedCar, overview);
    comparedCar->onDriverChanged = [this] { RefreshRows(); };
    overview->onChanged = [this](CarPartType type) { OnTypeShown(type); };
    for (CarPartType type : kCarPartTypes) {
        At(typeTabs, type)->OnChanged(*this, [this, type](bool isOn) {
            // A tab that is switched off notifies too, and must not bring its type back.
            if (isOn) overview->SetPartType(type);
        });
    }
}

void PartOffersScreen::Show() {
    ScreenBase::Show();
    Game::Current().counters->ResetCounter(GameCounter::NewPartOffers);
    InitialiseSortTabs();
    RefreshTypeTabs();
}

void PartOffersScreen::InitialiseSortTabs() {
    const auto sort = [this](int key, bool direction) {
        sortKey = static_cast<SortKey>(key);
        ascending = direction;
        RefreshRows();
    };
    for (const auto& tab : sortTabs) {
        const auto key = static_cast<SortKey>(tab->sortKey);
        // Off and silent first, so that switching on the current key's tab below is a real change.
        tab->toggle->SetIsOnWithoutNotify(false);
        tab->Init(sort, key != SortKey::Design && key != SortKey::Price);
        if (key == sortKey) tab->toggle->SetIsOn(true);
    }
}

// The sort functions stand in the order of the SortKey values, so Price = 4 picks the fifth; a new
// key needs its function at the matching index.
void PartOffersScreen::RefreshRows() {
    // By `SortKey`.
    static constexpr std::array kSorts{PartOffer::SortByDesign, PartOffer::SortByLevel, PartOffer::SortByCondition,
                                       PartOffer::SortByType,   PartOffer::SortByPrice, PartOffer::SortByGrade};
    PartOfferList offers = Game::Current().partOffers->GetCurrentOffers();
    std::erase_if(offers, [](const auto& offer) { return !PartOffers::IsListed(*offer); });
    At(kSorts, sortKey)(offers, ascending);
    // Stable, so the chosen order survives in both halves: prices 3 (taken), 5 and 8 become 5, 8
    // and 3.
    std::ranges::stable_partition(offers, [](const auto& offer) { return !offer->isTaken; });

    rows->Fill<PartOfferRow>(Count(offers), [&](PartOfferRow& row, int i) {
        row.SetOffer(offers[i], comparedCar->GetSelectedPart(offers[i]->part->type));
        row.HighlightIf(shownType);
    });
}

void PartOffersScreen::RefreshTypeTabs() {
    const PartOfferList offers = Game::Current().partOffers->GetCurrentOffers();
    // Stricter than the rows, which also list taken offers: a type with nothing but taken offers
    // has rows but a disabled tab.
    const auto isOnSale = [&offers](CarPartType type) {
        return std::ranges::any_of(offers, [type](const auto& offer) {
            return offer->part->type == type && PartOffers::IsListed(*offer) && !offer->isTaken;
        });
    };
    for (CarPartType type : kCarPartTypes) At(typeTabs, type)->SetInteractable(isOnSale(type));
    const auto first = std::ranges::find_if(kCarPartTypes, isOnSale);
    overview->SetPartType(first == kCarPartTypes.end() ? shownType : *first);
}

void PartOffersScreen::OnTypeShown(CarPartType type) {
    shownType = type;
    // Silent, or the tab would call the overview again. A type with nothing on sale leaves all the
    // tabs off.
    for (CarPartType each : kCarPartTypes)
        At(typeTabs, each)->SetIsOnWithoutNotify(each == type && At(typeTabs, each)->IsInteractable());
    for (int i = 0; i < rows->GetCount(); ++i) rows->GetItemAs<PartOfferRow>(i)->HighlightIf(type);
}

}  // namespace undercut
