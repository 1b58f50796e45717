#pragma once

#include "client/screens/race/views/RaceViewScreen.h"

namespace undercut {

class ChampionshipInfoPanel;
class NextRacePanel;

/// The circuit of the weekend, and the rules that it is raced under.
class EventInfoScreen : public RaceViewScreen {
public:
    void Wire(Fields& fields) override;
    void Show() override;

private:
    Ref<NextRacePanel> panel;
    Ref<ChampionshipInfoPanel> rulesPanel;
};

}  // namespace undercut
