#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class DriverCar;
class PortraitHolder;

/// The winner of the race, or of pole position, once that is settled.
class LeaderCard : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override { Update(); }
    void Update() override;

private:
    Ref<GameObject> body;
    Ref<Label> titleText;
    Ref<PortraitHolder> portrait;
    Ref<Label> nameText;
    Ref<Label> teamText;
    Ref<Graphic> teamColourGraphic;
    Ref<DriverCar> shownCar;
};

}  // namespace undercut
