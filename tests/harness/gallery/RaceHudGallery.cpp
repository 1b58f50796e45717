/*
 * Follows one event on the race screen through qualifying and the race, and pictures the display
 * in its various states. Pit stops, messages, damage and flags are brought about through the
 * model, then shown by letting the game run. The order matters: a stop asked for in the row popups
 * is pictured later, and a new flag waits until the session is Running again.
 */
#include "client/ui/navigation/ScreenNames.h"
#include "harness/gallery/Gallery.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/RaceControlRecordList.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/weather/SessionWeather.h"

namespace undercut {

namespace {

// The seat counts from zero: 0 is the first row on screen and 1 the second.
DriverCar& GalleryCar(int seat) {
    return *Game::Current().raceCars->GetPlayerCar(seat);
}

void TakeQualifyingHud(Gallery& gallery, GameDriver& game) {
    gallery.Take("QualifyingStart");
    game.FastForward(41);
    // Take steps the game before it saves, so a short wait keeps the picture close to the moment
    // just reached; the default would add a whole second.
    gallery.Take("Preparing", 0.3f);
    game.FastForward(160);
    gallery.Take("Qualifying");
    game.Click("standingsButton");
    gallery.Take("QualifyingTiming");
    game.Continue();
}

void TakeRowPopups(Gallery& gallery, GameDriver& game) {
    game.Click("firstRow/instructions/buttons/styleButton");
    gallery.Take("Instructions");
    game.Click("doneButton");

    RaceSession::Current().messageBoard.QueueForCar(
        RaceMessage::Create(GalleryCar(1), RadioCategory::TyresFading, RadioIcon::Tyres));
    GalleryCar(0).raceControlRecords->Add({});
    // The racehud area relies on this request later, when it steps by half seconds until the first
    // car's stop is under way.
    GalleryCar(0).runState->RequestPitStop();
    gallery.Take("Calls", 2.5f);
    // The second car's call; the first car's reply to its stop would otherwise take the first radio button.
    game.Click("secondRow/radio/radioButton");
    gallery.Take("Radio");
    game.Click("stewardsButton");
    gallery.Take("Stewards");
    game.Click("closeNoticeButton");
}

}  // namespace

GALLERY_AREA(racehud) {
    game.StartSingleEvent(5);
    TakeQualifyingHud(gallery, game);

    game.FinishSession();
    game.ContinueTo(Screens::kSessionTiming);
    game.Open(Screens::kRace);
    gallery.Take("Start", 3);
    // Fast-forwarding begins only when the session has a state; the 3 seconds of the picture above
    // need not be enough for that.
    game.WaitFor([] { return RaceSession::Current().HasState(); }, "the start");
    game.FastForward(420);
    game.AnswerPopups();
    gallery.Take("Race");
    TakeRowPopups(gallery, game);
    game.Click("standingsButton");
    gallery.Take("RaceTiming");
    game.Continue();

    RaceSession& session = RaceSession::Current();
    while (!GalleryCar(0).pitState->IsStopUnderWay()) game.FastForward(0.5f);
    // The loop above overshoots the start of the stop by half a second at most, and 0.3 more still
    // falls early in it.
    gallery.Take("PitStop", 0.3f);

    session.weather->PickRandomPattern();
    GalleryCar(1).drivingStateMachine->SwitchTo(DrivingStateId::Damaged);
    session.raceControl.incidentControl.DeploySafetyCar();
    gallery.Take("SafetyCarCall", 4);
    game.AnswerPopups();
    game.FastForward(120);
    // Runs the safety car picture at the fastest speed. The speed stays until it is set back to
    // index 0 before the local yellow.
    Game::Current().clock->SetSpeed(GameClock::kFastestSpeedIndex);
    game.AnswerPopups();
    gallery.Take("SafetyCar", 3);

    // The two flags that no race of the gallery would otherwise show.
    while (session.state != SessionState::Running) game.FastForward(5);
    Game::Current().clock->SetSpeed(0);
    // The session is Running again here, so the yellow isn't mixed with the safety car; the
    // stoppage below waits in the same way.
    session.raceControl.StartLocalYellow(1, 15);
    gallery.Take("LocalYellow", 2);
    while (session.state != SessionState::Running) game.FastForward(5);
    session.raceControl.incidentControl.StartStoppage();
    game.StepSeconds(7);
    game.AnswerPopups();
    gallery.Take("Stoppage", 1);

    while (!session.finished) game.FastForward(30);
    game.AnswerPopups();
    gallery.Take("Winner");
}

}  // namespace undercut
