#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"
#include "model/car/CarPartType.h"

#include <array>
#include <vector>

namespace undercut {

class CarPartsOverviewPanel;
class DriverCarSummaryTabs;
class TogglePair;
class UiItemList;

/// The parts that suppliers offer before this race, compared with those on one of the player's cars.
class PartOffersScreen : public ScreenBase {
public:
    enum class SortKey { Design = 0, Level = 1, Condition = 2, Type = 3, Price = 4, Grade = 5 };

    void Wire(Fields& fields) override;
    void Show() override;

private:
    void InitialiseSortTabs();
    void RefreshRows();
    void RefreshTypeTabs();
    void OnTypeShown(CarPartType type);

    Ref<UiItemList> rows;
    std::vector<Ref<TogglePair>> sortTabs;
    std::array<Ref<Toggle>, kCarPartTypeCount> typeTabs;
    Ref<DriverCarSummaryTabs> comparedCar;
    Ref<CarPartsOverviewPanel> overview;

    SortKey sortKey = SortKey::Design;
    bool ascending = true;
    CarPartType shownType = CarPartType::Brakes;
};

}  // namespace undercut
