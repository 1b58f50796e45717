/*
 * Shows a driver's car part by part, with two widgets built on that: tabs that switch between the
 * player's two drivers, and a panel that adds a name, a rank and a rating. Both hand the driver to
 * DriverCarSummaryPanel::SetDriver, which finds the car through the team and keeps it for the
 * detail button.
 */
#include "client/widgets/cars/DriverCarSummaryPanel.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/cars/CarDetailPopup.h"
#include "client/widgets/cars/CarPartStatusIcon.h"
#include "client/widgets/cars/CarStatTotalLabel.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "client/widgets/labels/SmallLabels.h"
#include "model/car/Car.h"
#include "model/car/TeamCars.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

// The outlook is updated even when there is no label, so that step doesn't depend on the layout.
void ShowDriversCarRating(EnumValueLabel* label, Driver& driver) {
    driver.outlook.Update();
    if (label) label->SetValue(driver.outlook.carRating);
}

}  // namespace

REGISTER_BEHAVIOUR(DriverCarSummaryPanel);
REGISTER_BEHAVIOUR(DriverCarSummaryTabs);
REGISTER_BEHAVIOUR(DriverRatingPanel);

void DriverCarSummaryPanel::Wire(Fields& fields) {
    WIRE_OPTIONAL(fields, slotIcons, levelSumText, conditionText, statTotals, detailButton);
    if (!detailButton) return;
    detailButton->OnClick(*this, [this] {
        // The car is read at the click, so the popup follows the latest SetDriver; before the
        // first one a click does nothing.
        if (car) PopupLayer::GetPopup<CarDetailPopup>().Show(*car);
    });
}

void DriverCarSummaryPanel::SetDriver(Driver& driver, bool animate, bool fromZero) {
    for (const auto& slotIcon : slotIcons) slotIcon->Setup(driver, animate, fromZero);
    car = &Required(driver.GetTeam()).cars->GetCarOfDriver(driver);
    GameUtility::SetNumberTextWithSuffix(conditionText, car->GetAverageCondition());
    GameUtility::SetNumberText(levelSumText, car->GetOwnLevelSum());
    if (statTotals) statTotals->SetCar(*car);
}

void DriverCarSummaryTabs::Wire(Fields& fields) {
    WIRE(fields, toggles, nameTexts, panel);
    WIRE_OPTIONAL(fields, ratingLabel);
    for (int seat = 0; seat < Count(toggles); ++seat) {
        toggles[seat]->OnChanged(*this, [this, seat](bool isOn) {
            // A toggle also reports being switched off. Only the one going on selects a driver and
            // tells the listener.
            if (!isOn) return;
            Select(seat, false);
            if (onDriverChanged) onDriverChanged();
        });
    }
}

void DriverCarSummaryTabs::OnEnable() {
    const Team* team = Game::FindPlayerTeam();
    if (!team) return;
    for (int seat = 0; seat < Count(toggles); ++seat) {
        const Driver* driver = team->GetDriver(seat);
        toggles[seat]->SetInteractable(driver != nullptr);
        // Set without a notification, which would reach the handler above and raise
        // onDriverChanged. The direct Select below fills the panel instead, counting from zero.
        toggles[seat]->SetIsOnWithoutNotify(seat == 0);
        nameTexts[seat]->SetLiteralText(driver ? driver->lastName : "");
    }
    Select(0, true);
}

void DriverCarSummaryTabs::Select(int seat, bool fromZero) {
    selectedDriver = Game::PlayerTeam().GetDriver(seat);
    // For an empty seat selectedDriver is now null while the panel keeps what it last showed, and
    // GetSelectedPart has no driver to look up.
    if (!selectedDriver) return;
    panel->SetDriver(*selectedDriver, true, fromZero);
    ShowDriversCarRating(ratingLabel, *selectedDriver);
}

CarPart& DriverCarSummaryTabs::GetSelectedPart(CarPartType type) const {
    return Game::PlayerTeam().cars->GetCarOfDriver(*selectedDriver).GetPart(type);
}

void DriverRatingPanel::Wire(Fields& fields) {
    WIRE(fields, nameText);
    WIRE_OPTIONAL(fields, rankGauge, carSummary, ratingLabel);
}

void DriverRatingPanel::SetDriver(Driver& driver, const Car& car) {
    nameText->SetLiteralText(driver.displayName);
    if (rankGauge) {
        const CarRanking& ranking = *car.GetTeam().championship->runner->cars;
        // The ranking is reached through the car's team, but the position is looked up by driver,
        // so the two arguments have to belong together.
        const Rank rank = ranking.GetRankForDriver(driver);
        rankGauge->SetValue(rank.position, ranking.GetCount(), rank.tied, true, true);
    }
    if (carSummary) carSummary->SetDriver(driver, true, true);
    ShowDriversCarRating(ratingLabel, driver);
}

}  // namespace undercut
