#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class Championship;
class ChampionshipIconImage;
class CircuitFlagImage;
class CircuitHeading;
class CircuitImage;
class KeyPartIcons;

/// One event of a championship: where it is, which round, and the parts that matter there.
class RaceEventPanel : public Behaviour {
public:
    enum class Which { Current = 0, Previous = 1, Next = 2 };

    void Wire(Fields& fields) override;
    /// Without such an event it shows only the championship.
    void ShowEvent(const Championship& championship, Which which = Which::Current);

private:
    Ref<ChampionshipIconImage> championshipIcon;
    Ref<Label> championshipText;
    Ref<Label> roundText;
    Ref<CircuitHeading> heading;
    Ref<CircuitFlagImage> venueImage;
    Ref<CircuitImage> circuitImage;
    Ref<KeyPartIcons> keyParts;
};

}  // namespace undercut
