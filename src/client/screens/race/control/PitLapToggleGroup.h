#pragma once

#include <vector>

#include "client/screens/race/control/PitStopOptionWidget.h"

namespace undercut {

/// How many timed laps a qualifying run is to have.
class PitLapToggleGroup : public PitStopOptionWidget {
public:
    void Wire(Fields& fields) override;
    /// The planned view keeps the run length that was last chosen.
    void Refresh(PlanView view) override;
    /// The fuelling of the run. It is no share of the wait before a timed run, as the fuel goes in while the car is
    /// set up, so the stop card leaves it out.
    float GetTimeCost() const override;

    int GetTimedLaps() const;

private:
    std::vector<Ref<Toggle>> lapToggles;  // From one lap up.
};

}  // namespace undercut
