#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class RaceEventPanel;
class StandingsTeamList;

/// The championship as it stands after the race: the weekend's last screen.
class SessionStandingsScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    /// The first press shows the drivers' table, if the player has not looked at it.
    bool GoHomeOnBack() override;

private:
    Ref<RaceEventPanel> eventPanel;
    Ref<StandingsTeamList> standings;
};

}  // namespace undercut
