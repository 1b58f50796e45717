#pragma once

#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

class DriverCar;

enum class DriverAction { Pit = 0, StayOut = 1, CallIn = 2, SendOut = 3, CarryOn = 4 };

/// The answers that suit the commanded car's situation, of which one is chosen.
class DriverActionPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    DriverAction get_SelectedAction() const { return selectedAction; }
    bool IsActionAvailable(DriverAction action) const;
    /// Gives the chosen order; one that needs a plan leads to the race control screen.
    void CarryOut();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool Suits(DriverAction action) const;
    const char* GetHeaderKey() const;

    std::vector<Ref<Toggle>> actions;  // By action.
    Ref<Label> headerText;
    Ref<DriverCar> car;
    DriverAction selectedAction = DriverAction::CarryOn;
};

}  // namespace undercut
