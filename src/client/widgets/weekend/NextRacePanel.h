#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class Circuit;
class CircuitHeading;
class CircuitImage;
class KeyPartIcons;
class RaceWeekend;
class UiItemList;

/// What the player's team needs to know of a circuit: its laps, its demands and the tyres on offer.
class NextRacePanel : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Show(const RaceWeekend& event);

private:
    void ShowCompounds(const Circuit& circuit);

    Ref<CircuitHeading> heading;
    Ref<CircuitImage> circuitImage;
    Ref<Label> roundText;
    Ref<Label> lapsText;
    Ref<Label> tyreWearText;
    Ref<Label> fuelUseText;
    Ref<KeyPartIcons> keyParts;
    Ref<UiItemList> compoundList;
};

}  // namespace undercut
