/*
 * Walks through the choices for a single event, a full race weekend of a career, and the calendar
 * with another championship's results. The weekend area goes through two sessions, qualifying and
 * then the race, and finishes each before it opens the result screens. WaitFor is used where the
 * game moves on in its own time.
 */
#include "client/ui/navigation/ScreenNames.h"
#include "harness/gallery/Gallery.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "support/game/GameDriver.h"

namespace undercut {

GALLERY_AREA(event) {
    // A visit starts at the main menu, so this area needs no StartCareer.
    game.Click("singleEventButton");
    gallery.Take("NewGame");
    game.ContinueTo(Screens::kTeamSelect);
    gallery.Take("TeamSelect");
    game.Continue();
    gallery.Take("CircuitSelect");
    game.ContinueTo(Screens::kSeasonIntro);
    gallery.Take("SeasonIntro");
}

GALLERY_AREA(weekend) {
    game.StartCareer();
    game.ContinueTo(Screens::kRaceWeekendPreview);
    gallery.Take("Preview");
    game.Click("firstTarget");
    gallery.Take("PreviewChosen");

    game.ContinueTo(Screens::kRace);
    game.FinishSession();
    gallery.Take("SponsorOutcome");
    game.ContinueTo(Screens::kSessionGrid);
    gallery.Take("QualifyingResult");
    game.ContinueTo(Screens::kSessionSponsorResult);
    gallery.Take("SponsorTarget");
    game.ContinueTo(Screens::kSessionTiming);
    gallery.Take("Grid");

    game.Open(Screens::kRace);
    // Opening the race screen doesn't put the session under way at once; FinishSession below is
    // meant for the race, so it waits for SessionRun.
    game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::SessionRun; }, "the start");
    game.FinishSession();
    game.ContinueTo(Screens::kSessionGrid);
    gallery.Take("RaceResult");
    // These screens are opened directly, so the pictures don't depend on the order in which
    // Continue would show them.
    game.Open(Screens::kRaceResult);
    gallery.Take("Podium");
    game.Open(Screens::kSessionStandings);
    gallery.Take("TeamStandings");
    game.Click("driversToggle");
    gallery.Take("DriverStandings");
}

GALLERY_AREA(calendar) {
    game.StartCareer();
    game.SimulateWeekends(2);
    Game::Current().clock->AdvanceDays(5);  // To the Friday, on which a weekend is summed up.
    game.Open(Screens::kSeasonCalendar);
    gallery.Take("Calendar");
    game.Open(Screens::kEventTitleCard);
    gallery.Take("TitleCard");
    // Nothing is clicked on the title card: it gives way to the standings by itself, and the wait
    // ends when their screen name appears.
    game.WaitFor([&] { return game.GetScreenName() == Screens::kStandings; }, "the results");
    gallery.Take("OtherResult");
    game.Click("teamsToggle");
    gallery.Take("OtherStandings");
}

}  // namespace undercut
