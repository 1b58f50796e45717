#pragma once

#include <vector>

#include "client/ui/GameBehaviour.h"
#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"
#include "model/people/market/DriverSearch.h"

namespace undercut {

class OptionSelector;
class PersonCard;
class ScrollingItemList;
class TeamLogo;
class TogglePair;

/// One driver in the market's table, with the star that puts them on the shortlist.
class PersonListItemToggle : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetPerson(Driver& shown);

private:
    Ref<PersonCard> card;
    Ref<Toggle> markToggle;
    Ref<Label> ageCell, teamCell, seriesCell, endYearCell;
    Ref<TeamLogo> teamEmblem;  // A free driver has a dash and no emblem: the table has no placeholder team.
    Ref<GameObject> closedMarker;

    Ref<Driver> driver;
};

/// The table of drivers with its filters and sortable columns, which keep their settings between visits.
class PersonMarketList : public GameBehaviour {
public:
    void Wire(Fields& fields) override;
    void SetUpHook() override;

    void Refresh();
    void ClearRows() { drivers.clear(); }

private:
    void BindSelectors();
    void OnSearchChanged();
    void FillRows(bool force);

    Ref<ScrollingItemList> rows;
    std::vector<Ref<Toggle>> kindToggles;  // By kind.
    Ref<OptionSelector> ageSelector, ratingSelector;
    std::vector<Ref<TogglePair>> sortTabs;

    DriverSearch search;
    PersonList<Driver> drivers;
};

/// Every driver who is not in the player's team.
class PersonMarketScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void Hide() override;

private:
    Ref<PersonMarketList> list;
};

}  // namespace undercut
