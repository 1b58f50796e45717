#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

class AnimatedNumberGauge;
class Car;
class CarPart;
class CarPartStatusIcon;
class CarStatTotalLabel;
class Driver;
class EnumValueLabel;
enum class CarPartType;

/// A driver's car part by part. Every field is optional, so that any layout can carry one.
class DriverCarSummaryPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetDriver(Driver& driver, bool animate, bool fromZero);

private:
    std::vector<Ref<CarPartStatusIcon>> slotIcons;
    Ref<Label> levelSumText, conditionText;
    Ref<CarStatTotalLabel> statTotals;
    Ref<Button> detailButton;

    Ref<Car> car;
};

/// Switches a `DriverCarSummaryPanel` between the player's two cars, starting from the first whenever it is shown.
class DriverCarSummaryTabs : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Throws while no driver is selected.
    CarPart& GetSelectedPart(CarPartType type) const;

    std::function<void()> onDriverChanged;
    Ref<Driver> selectedDriver;

protected:
    void OnEnable() override;

private:
    void Select(int seat, bool fromZero);

    std::array<Ref<Toggle>, 2> toggles;  // By seat, as are the names.
    std::array<Ref<Label>, 2> nameTexts;
    Ref<DriverCarSummaryPanel> panel;
    Ref<EnumValueLabel> ratingLabel;  // Optional.
};

/// A driver's name over their car's rank, its parts and what they think of it.
class DriverRatingPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetDriver(Driver& driver, const Car& car);

private:
    Ref<Label> nameText;
    // All optional.
    Ref<AnimatedNumberGauge> rankGauge;
    Ref<DriverCarSummaryPanel> carSummary;
    Ref<EnumValueLabel> ratingLabel;
};

}  // namespace undercut
