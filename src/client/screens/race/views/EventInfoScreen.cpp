/*
 * Fills its two panels each time it is shown, one from the current session's weekend and one from
 * its championship, after the base class has done its own set-up. Both objects must exist by then.
 */
#include "client/screens/race/views/EventInfoScreen.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/weekend/NextRacePanel.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(EventInfoScreen);

void EventInfoScreen::Wire(Fields& fields) {
    RaceViewScreen::Wire(fields);
    WIRE(fields, panel, rulesPanel);
}

void EventInfoScreen::Show() {
    RaceViewScreen::Show();
    panel->Show(*RaceSession::Current().weekend);
    rulesPanel->Show(*RaceSession::Current().championship);
}

}  // namespace undercut
