/*
 * Shows the drivers on the market as a scrolling table with filters and sortable columns. One
 * search object holds the kind, the age band, the rating limit and the sort order; a control
 * writes its part there and calls OnSearchChanged, which finds the drivers anew and refills the
 * rows. Scrolling only hands the rows in view to other drivers from the list already found. The
 * screen refreshes the list on Show and empties it on Hide.
 */
#include "client/screens/management/drivers/PersonMarketScreen.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/lists/ScrollingItemList.h"
#include "client/widgets/art/TeamLogo.h"
#include "client/widgets/controls/OptionSelector.h"
#include "client/widgets/controls/TogglePair.h"
#include "client/widgets/people/PersonCard.h"
#include "model/database/GameConstants.h"
#include "model/game/Game.h"
#include "model/game/GameCounters.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

constexpr int kAgeBandCount = 5;
constexpr int kRatingLimitCount = 10;

/// Whether the first press on the column's heading puts the largest value on top.
bool StartsWithLargest(DriverSearch::Column column) {
    using enum DriverSearch::Column;
    return column == Ability || column == Wage || column == ReleaseCost || column == EndYear;
}

}  // namespace

REGISTER_BEHAVIOUR(PersonListItemToggle);
REGISTER_BEHAVIOUR(PersonMarketList);
REGISTER_BEHAVIOUR(PersonMarketScreen);

void PersonListItemToggle::Wire(Fields& fields) {
    WIRE(fields, card, markToggle, ageCell, teamCell, teamEmblem, seriesCell, endYearCell, closedMarker);
    // The mark goes to whichever driver the row shows at that moment, since rows change drivers as
    // the table scrolls.
    markToggle->OnChanged(*this, [this](bool isOn) { driver->isMarked = isOn; });
}

void PersonListItemToggle::SetPerson(Driver& shown) {
    const std::string dash(UiPalette::MinusText);
    driver = shown;
    card->SetPerson(shown);
    markToggle->SetIsOnWithoutNotify(shown.isMarked);
    closedMarker->SetActive(!shown.contract.IsOpenToTalks());
    GameUtility::SetNumberText(ageCell, shown.GetAge());
    // Null stands for a driver without a team and turns the cells below into dashes, the year of
    // the contract's end included.
    const Team* team = shown.IsUnattached() ? nullptr : shown.GetTeam();
    teamCell->SetLiteralText(team ? team->name : dash);
    teamEmblem->SetActive(team != nullptr);
    if (team) teamEmblem->SetTeam(team);
    seriesCell->SetText(team ? team->championship->GetLocalisedName() : dash);
    endYearCell->SetText(team ? std::to_string(shown.contract.endYear) : dash);
}

void PersonMarketList::Wire(Fields& fields) {
    WIRE(fields, rows, kindToggles, ageSelector, ratingSelector, sortTabs);
    rows->scrolled.Connect(*this, [this] { FillRows(false); });
    for (int kind = 0; kind < Count(kindToggles); ++kind) {
        At(kindToggles, kind)->OnChanged(*this, [this, kind](bool isOn) {
            if (!isOn) return;
            // The position of a toggle is cast to the kind, so the toggles must stand in the order
            // of the enum.
            search.kind = static_cast<DriverSearch::Kind>(kind);
            OnSearchChanged();
        });
    }
}

void PersonMarketList::SetUpHook() {
    const auto sortBy = [this](int column, bool ascending) {
        search.column = static_cast<DriverSearch::Column>(column);
        search.ascending = ascending;
        OnSearchChanged();
    };
    for (const auto& tab : sortTabs)
        tab->Init(sortBy, StartsWithLargest(static_cast<DriverSearch::Column>(tab->sortKey)));
    // The tabs are indexed by column here, so they must stand in the order of that enum. This
    // follows the Init calls, as a tab gets its callback there.
    At(sortTabs, search.column)->toggle->SetIsOn(true);
}

void PersonMarketList::Refresh() {
    if (search.kind == DriverSearch::Kind::OpenToTalks)
        Game::Current().counters->ResetCounter(GameCounter::NewMarketDrivers);
    BindSelectors();  // Each time, as the language may have changed.
    drivers = search.Find();
    rows->SetProperty("emptyKey",
                      search.kind == DriverSearch::Kind::Shortlist ? "Market.Empty.Shortlist" : "Market.Empty.Search");
    FillRows(true);
}

void PersonMarketList::BindSelectors() {
    std::vector<DriverSearch::AgeBand> bands;
    std::vector<std::string> bandLabels;
    for (int band = 0; band < kAgeBandCount; ++band) {
        bands.push_back(static_cast<DriverSearch::AgeBand>(band));
        bandLabels.push_back(Localisation::GetText(fmt::format("Market.AgeBand.{}", band)));
    }
    std::vector<float> limits = {1};
    std::vector<std::string> limitLabels = {Localisation::GetText("Market.Rating.Any")};
    for (int step = 1; step < kRatingLimitCount; ++step) {
        // Limits are shares of the full rating: step 3 of 10 gives 0.3, labelled as 0.3 times the
        // rating scale. The 1 put in beforehand comes first in the list and lets any rating
        // through.
        limits.push_back(static_cast<float>(step) / kRatingLimitCount);
        TextArgs::floatValue = limits.back() * GameConstants::ratingScale;
        limitLabels.push_back(
            Localisation::GetText(Localisation::GetCountKey("Market.Rating.UpTo", TextArgs::floatValue)));
    }

    // Both selectors are read whichever of them changed.
    const auto readSelectors = [this] {
        search.ageBand = ageSelector->GetSelectedItem<DriverSearch::AgeBand>();
        search.maxRating = ratingSelector->GetSelectedItem<float>();
        OnSearchChanged();
    };
    ageSelector->BindItems(bands, readSelectors, bandLabels, IndexOf(bands, search.ageBand));
    // The limit is found again by its value, which works because each binding computes the shares
    // in the same way.
    ratingSelector->BindItems(limits, readSelectors, limitLabels, IndexOf(limits, search.maxRating));
}

void PersonMarketList::OnSearchChanged() {
    // A control may change while the list is not active, for instance during set-up. The setting
    // is kept all the same, and the next Show refreshes the table with it.
    if (!IsActiveAndEnabled()) return;
    Refresh();
    rows->RequestScrollToTop();
}

void PersonMarketList::FillRows(bool force) {
    // Without force, this stops here when the scrolling list reports no need to fill the rows.
    if (!rows->SetItemCount(Count(drivers), force)) return;
    // The rows in view stand for consecutive drivers: with a first index of 20 they take drivers
    // 20, 21, 22 and so on.
    int index = rows->GetFirstIndex();
    for (GameObject* row : rows->GetShownItems())
        row->GetComponent<PersonListItemToggle>()->SetPerson(*At(drivers, index++));
}

void PersonMarketScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, list);
}

void PersonMarketScreen::Show() {
    ScreenBase::Show();
    list->Refresh();
}

void PersonMarketScreen::Hide() {
    ScreenBase::Hide();
    // Only the drivers found are dropped. The search stays, so the next Show looks them up afresh
    // under the same filters.
    list->ClearRows();
}

}  // namespace undercut
