#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class DriverCar;
class PortraitHolder;

/// Who leads the session as it runs, and then the winner or the pole-sitter.
class LeaderCard : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Ref<GameObject> body;
    Ref<Label> titleText;
    Ref<PortraitHolder> portrait;
    Ref<Label> nameText;
    Ref<Label> teamText;
    Ref<Graphic> teamColourGraphic;
    Ref<DriverCar> shownCar;
    bool shownSettled = false;
};

}  // namespace undercut
