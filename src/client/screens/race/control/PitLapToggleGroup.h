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

    int GetTimedLaps() const;

private:
    std::vector<Ref<Toggle>> lapToggles;  // From one lap up.
};

}  // namespace undercut
