#pragma once

#include "client/screens/race/views/RaceViewScreen.h"

namespace undercut {

class StandingsPanel;

/// The live timing of the whole field.
class RaceStandingsScreen : public RaceViewScreen {
public:
    void Wire(Fields& fields) override;
    void Show() override;

protected:
    void Update() override;

private:
    void RefreshRows();

    std::vector<Ref<StandingsPanel>> rows;

    float countdown = 0;  // Real seconds.
};

}  // namespace undercut
