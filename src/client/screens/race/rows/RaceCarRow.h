#pragma once

#include <tuple>
#include <vector>

#include "engine/UiFwd.h"
#include "model/race/cars/CarStates.h"
#include "model/race/costs/CarInstructions.h"

namespace undercut {

class CarControlButton;
class CarRowWidget;
class CarTimingWidget;
class DriverCar;
class DrivingStyleArrowPanel;
class FastestLapLabel;
class PortraitHolder;
class RaceInfoPopup;

/// The panel of one of the player's two cars: where it is, what state it is in, and the orders it can be given.
class RaceCarRow : public Behaviour {
public:
    enum class Mode {
        None = 0,
        Grid = 1,
        Running = 2,
        QualifyingOutLap = 3,
        InLap = 4,
        OutLap = 5,
        PitStop = 6,
        Garage = 7,
        Preparing = 8,
        Crashed = 9,
        BrokenDown = 10,
        RunAbandoned = 11,  ///< Called in before its flying lap was over.
    };

    static Mode GetModeOf(const DriverCar& car);

    void Wire(Fields& fields) override;
    void SetCar(DriverCar* car);
    DriverCar* get_Car() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    using Instructions = std::tuple<DrivingStyle, FuelMode, RunStatus>;

    void SetMode(Mode newMode);
    void RefreshSlowParts();
    void RefreshPosition();
    void RefreshTiming();
    void RefreshFocus();
    /// What the slower parts show that can change between their refreshes, and must not disagree with the rest.
    struct Standing {
        int position = 0;
        const DriverCar* ahead = nullptr;
        const DriverCar* behind = nullptr;
        int conditionPercent = 0;
        int tyrePercent = 0;
        bool operator==(const Standing&) const = default;
    };
    Standing GetStanding() const;
    const char* GetStatusKey() const;
    const char* GetNoticeKey() const;

    int seat = 0;
    Ref<PortraitHolder> portrait;
    Ref<Label> driverNameText;
    Ref<Label> positionText;
    Ref<Label> lapText;
    Ref<Label> statusText;
    Ref<Label> noticeText;  // Stands in for the gauges of a car that is not running.
    Ref<Button> focusButton;
    Ref<CarControlButton> controlButtons;
    std::vector<Ref<RaceInfoPopup>> rowPopups;
    Ref<GameObject> instructionButtons;
    Ref<DrivingStyleArrowPanel> tyrePanel;
    std::vector<Ref<CarRowWidget>> raceWidgets;
    Ref<CarRowWidget> pitWidget;
    Ref<CarRowWidget> pitRequestWidget;
    std::vector<Ref<CarTimingWidget>> timingWidgets;
    std::vector<Ref<FastestLapLabel>> badges;

    Ref<DriverCar> boundCar;
    bool isRace = false;
    Mode mode = Mode::None;
    float refreshTimer = 0;  // Real seconds.
    int lastPosition = -1;
    Instructions lastInstructions{};
    Standing lastStanding{};
};

}  // namespace undercut
