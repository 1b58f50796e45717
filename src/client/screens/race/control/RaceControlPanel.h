#pragma once

#include <optional>
#include <vector>

#include "client/ui/AnimatedValue.h"
#include "client/ui/hud/SessionPause.h"
#include "client/ui/navigation/ScreenWithTabs.h"

namespace undercut {

class DriverCar;
class InstructionTogglesPanel;
class PitLapToggleGroup;
class PitStopOptionWidget;
class RaceDriverCard;
class SetupHistoryList;
class WeatherForecastPanel;

enum class RaceControlMode {
    Track = 0,    ///< The race: the plan is for a pit stop.
    RunPlan = 1,  ///< Qualifying: the plan is for the next run.
    Garage = 2,   ///< Before the race: the plan is carried out at once.
};

/// The order that the continue button gives.
enum class ControlActionLabel { RequestStop = 0, CancelStop = 1, CallIn = 2, SendOut = 3 };

const char* TextKeyOf(ControlActionLabel action);

/// The screen on which the player commands one of the team's cars.
class RaceControlPanel : public ScreenWithTabs {
public:
    /// The commanded car, which the screen's widgets read at the moment of use.
    static DriverCar* get_SelectedCar();
    static void set_SelectedCar(DriverCar* car);
    /// Comes here from the track, without a history. `quickChange` offers only the instructions.
    static void Open(DriverCar& car, bool quickChange = false);
    /// Comes here from the race strategy, which stays the way back, with the grid behind it.
    static void OpenFromStrategy(DriverCar& car);
    static RaceControlMode GetModeForGameState();

    /// False opens the screen in its single section, until it is next hidden.
    void SetSingleSectionMode(bool fullView) { singleSectionMode = !fullView; }

    // For the widgets.
    /// The pit plan has changed.
    void Refresh(bool animate);
    /// An instruction has changed.
    void RefreshDriverCard();

    void Wire(Fields& fields) override;
    void Show() override;
    void Hide() override;
    void Unload() override;
    bool ReturnFalseHook() override;

protected:
    void Update() override;

private:
    /// One line of what the stop's time is made of.
    struct StopShare {
        void Wire(Fields& fields);

        Ref<PitStopOptionWidget> option;
        Ref<GameObject> row;
        Ref<Label> timeText;
    };

    void ShowBars();
    void ShowPlan();
    void RefreshStopTime(bool animate);
    void RefreshActionLabel();
    /// Empty when the car can take no order just now.
    std::optional<ControlActionLabel> GetAction() const;
    void ApplyInstructions();
    void Cancel();
    void Leave();

    static inline Ref<DriverCar> selectedCar;

    std::vector<StopShare> pitOptions;
    Ref<PitLapToggleGroup> runLength;
    Ref<WeatherForecastPanel> weatherPanel;
    Ref<SetupHistoryList> runLogList;
    Ref<RaceDriverCard> driverCard;
    Ref<InstructionTogglesPanel> instructionToggles;
    std::vector<Ref<GameObject>> sections;  // One for each tab.
    Ref<GameObject> singleSectionObject;
    Ref<GameObject> stopCard;
    Ref<Label> stopCaption, stopTimeLabel, crewTimeText, stopNote;
    Ref<Animator> stopTimeAnimator;

    RaceControlMode mode = RaceControlMode::Track;
    bool singleSectionMode = false;
    SessionPause pause;
    AnimatedValue stopTimeTween;  // Seconds.
};

}  // namespace undercut
