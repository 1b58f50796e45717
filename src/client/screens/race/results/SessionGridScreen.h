#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class DriverCar;
class RaceEventPanel;
class TeamLogo;
class UiItemList;
enum class SessionType;

/// One line of a session's result.
class ResultRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetCar(const DriverCar& car, SessionType type);

private:
    Ref<Graphic> teamColour;
    Ref<TeamLogo> teamLogo;
    Ref<Label> positionText;
    Ref<Label> driverNameText;
    Ref<Label> teamNameText;
    Ref<Label> timeText;
    Ref<Label> pointsText;
};

/// The classification of the session that has just ended.
class SessionGridScreen : public ScreenBase {
public:
    /// Shows the race's classification; false, showing nothing, outside a race or in a single event from the menu.
    static bool Open();

    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    Ref<RaceEventPanel> eventPanel;
    Ref<UiItemList> rows;
};

}  // namespace undercut
