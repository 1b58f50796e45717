#pragma once

#include "client/widgets/race/CarRowWidget.h"

namespace undercut {

/// The two clocks of a pit stop in a race.
class PitTimerWidget : public CarRowWidget {
public:
    void Wire(Fields& fields) override;
    void Refresh() override;

private:
    Ref<Label> pitLaneText;
    Ref<Label> stationaryText;
};

/// How far the crew has got with preparing a car for a run.
class PitStopProgressWidget : public CarRowWidget {
public:
    void Wire(Fields& fields) override;
    void Refresh() override;

private:
    Ref<Image> progressFill;
    Ref<Label> remainingText;
};

}  // namespace undercut
