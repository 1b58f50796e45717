#pragma once

#include "client/screens/race/views/RaceViewScreen.h"

namespace undercut {

class DriverCar;
class StintBar;
class TyreCompoundIcon;
class UiItemList;
enum class TyreOption;

/// One car's place, stops and stints.
class TyreStrategyRow : public Behaviour {
public:
    enum class Style { Even = 0, Odd = 1, Player = 2 };

    void Wire(Fields& fields) override;
    void SetCar(const DriverCar& car, Style style);

private:
    Ref<Graphic> colourGraphic;
    Ref<Label> positionText, nameText, pitStopText;
    Ref<TyreCompoundIcon> tyreIcon;
    Ref<StintBar> stintBar;
};

/// One of the weekend's compounds, and how long it lasts on the player's leading car.
class TyreKeyRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetOption(const DriverCar& car, TyreOption option);

private:
    Ref<TyreCompoundIcon> tyreIcon;
    Ref<Label> nameText, lifeText;
};

/// The tyres that every car has run in the session; a race view, and also one of the screens after the race.
class TyreSelectionScreen : public RaceViewScreen {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    Ref<UiItemList> strategyList;
    Ref<UiItemList> compoundList;
    Ref<Label> compoundCarText, lastLapText;
    Ref<Label> stopsHeading;  // A timed session counts runs: leaving the garage is a stop of its own.
};

}  // namespace undercut
