/*
 * Plays whole race weekends through the screens, as a player would, and checks where the game
 * stands after each stage. The tests click controls by name and wait for states, then compare the
 * model reached through `Game::Current()` and `RaceSession::Current()` with what was chosen or
 * noted earlier. Single events go from the menu back to the menu, while careers are saved and
 * loaded at many points and must go on from the same place. A load replaces the running game, so
 * values to compare are copied before it and read afresh after it.
 */
#include <algorithm>
#include <filesystem>

#include "base/Preferences.h"
#include "base/Time.h"
#include "client/app/App.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/app/states/StartStates.h"
#include "client/audio/AudioManager.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/Ui.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionRunner.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tyres/TyreSet.h"
#include "model/save/SaveSystem.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"
#include "support/game/GameTest.h"
#include "support/game/PitWallActions.h"

namespace undercut {

namespace {

using PitWallActions::GetCar;

// Adds to the game fixture the steps that several weekends share; each helper leaves the game at a
// known screen or state.
class WeekendFlowTest : public GameTest {
protected:
    /// A single event of the middle championship, with a team of the middle of its field chosen; its name.
    std::string ChooseAnEventsTeam() {
        // Leaves the game on the team screen with the team picked but not yet confirmed, so the
        // caller decides how to go on.
        game.Click("singleEventButton");
        game.Click("middleTier");
        game.ContinueTo(Screens::kTeamSelect);
        // The name serves twice: it finds the team's button here, and the caller compares it with
        // the player's team once the event has begun.
        std::string name = Game::Current().championships->GetChampionshipByTier(kMiddleTier)->GetTeam(4)->name;
        game.Click(name);
        return name;
    }

    /// Runs the session between two frames; unlike `FastForward`, it gives the player's cars no orders.
    void RunUntil(const std::function<bool()>& condition) {
        // The bound keeps a condition that never comes true from hanging the run; the assertion
        // after the loop then reports it.
        constexpr int kMostSteps = 20 * 60 * Time::TargetFrameRate;
        for (int step = 0; step < kMostSteps && !condition(); ++step) {
            // The clock is resumed before every step, so a pause that a step brings on does not
            // stall the loop.
            Game::Current().clock->Resume(PauseReason::Player);
            // The step length has to be set before the session runs, as no real frame passes here
            // to set it.
            GameClock::stepDelta = Time::FrameSeconds;
            SessionRunner::OnFrame();
            SessionRunner::Step();
        }
        // The condition is asked once more, so it must have no side effects. A failure leaves only
        // this helper, and the calling test carries on.
        ASSERT_TRUE(condition());
        // One real frame lets the interface catch up with the steps made behind its back, and
        // pop-ups that they raised are answered.
        game.Step();
        game.AnswerPopups();
    }

    // The state's number changes first and its screen may follow, so the game is left to settle
    // before the caller clicks on anything.
    void WaitForState(GameStateId state) {
        game.WaitFor([state] { return GameStateManager::CurrentId() == state; }, "the next state");
        game.Settle();
    }

    // Returns copies of the texts, so that a list taken before a load can still be compared after
    // it.
    static std::vector<std::string> GetFeedTexts() {
        std::vector<std::string> texts;
        for (const auto& entry : Game::Current().tweetFeed->GetRecentEntries()) texts.push_back(entry->content);
        return texts;
    }

    // Adds up the points of all the teams. It shows whether points were given and kept, not which
    // team has them.
    static int SumTeamPoints() {
        int sum = 0;
        for (const auto& entry : Game::PlayerChampionship().standings.GetTeamEntries()) sum += entry->GetPoints();
        return sum;
    }
};

TEST_F(WeekendFlowTest, ASingleEventIsPlayedFromTheMenuBackToTheMenu) {
    game.Click("singleEventButton");
    game.ContinueTo(Screens::kCircuitSelect);
    game.Click("Red Mesa");
    game.ContinueTo(Screens::kRace);
    WaitForState(GameStateId::RaceGame);
    EXPECT_EQ(RaceSession::Current().GetCircuit().GetNameText(), "Red Mesa");

    // Both cars have to be sent out by hand, because `RunUntil` gives no orders and a car left in
    // the garage would never set a lap.
    for (const char* row : {"firstRow", "secondRow"}) {
        game.Click(std::string(row) + "/controlButtons/controlButton");
        PitWallActions::Confirm(game);
    }
    // Waiting for both best laps first makes sure that the qualifying result rests on timed laps;
    // the second wait then runs the session out.
    RunUntil([] { return GetCar(0).lapTiming->bestLap && GetCar(1).lapTiming->bestLap; });
    RunUntil([] { return RaceSession::Current().finished; });

    game.ContinueTo(Screens::kSessionGrid);
    EXPECT_TRUE(game.Shows("Qualifying result"));
    // Noted from the qualifying result, to show below that the race's grid puts the car in the
    // same place.
    const int gridPosition = GetCar(0).GetPosition();
    game.ContinueTo(Screens::kSessionTiming);
    EXPECT_EQ(GetCar(0).GetPosition(), gridPosition);
    game.ContinueTo(Screens::kRace);
    WaitForState(GameStateId::SessionRun);

    DriverCar& car = GetCar(0);
    game.Click("firstRow/instructions/buttons/styleButton");
    game.StepSeconds(0.3f);
    game.Click("conserve");
    game.Click("lean");
    game.Click("doneButton");
    // The orders are checked after a lap of racing, so they must have reached the car and stayed
    // with it. Conserve becomes `BackUp` and lean becomes `Low`.
    RunUntil([&] { return car.lapTiming->GetLapCount() == 1; });
    EXPECT_EQ(car.timeCosts->GetDrivingStyleMode(), DrivingStyle::BackUp);
    EXPECT_EQ(car.timeCosts->fuel.mode, FuelMode::Low);

    // If the car were on these tyres already, the check after the stop would pass without any
    // change of tyres.
    ASSERT_NE(car.pitState->GetTyres().compound, TyreCompoundType::Inters);
    game.Click("firstRow/controlButtons/controlButton");
    PitWallActions::ChooseTyres(game, TyreOption::Intermediates);
    PitWallActions::Confirm(game);
    // Waits for the stop to be counted, as the order only asks for one and the car has to come
    // round to the pits first.
    RunUntil([&] { return car.lapTiming->GetPitStopCount() == 1; });
    EXPECT_EQ(car.pitState->GetTyres().compound, TyreCompoundType::Inters);

    game.FinishSession();
    game.ContinueTo(Screens::kSessionStandings);
    game.Continue();
    EXPECT_EQ(game.GetScreenName(), Screens::kMainMenu);
    EXPECT_FALSE(Game::HasGame());
    // Going back to the menu ends the game, and a single event must leave no file in any save
    // slot.
    for (const SaveSlot slot : kSaveSlots)
        EXPECT_FALSE(std::filesystem::exists(App::get_Instance().saveSystem->GetSlotPath(slot)));
}

TEST_F(WeekendFlowTest, ARaceOnlyEventStartsOnASimulatedGridOfTheChosenTeamAndLayout) {
    const std::string teamName = ChooseAnEventsTeam();
    // Going on, back and on again shows that the chosen team outlasts a return to its screen.
    game.Continue();
    game.Back();
    game.Continue();
    game.Click("Yunhai");
    // The first layout has none before it, so the button refuses the press. One press of the next
    // button then leads to layout 1, which the session must use below.
    EXPECT_FALSE(game.Press("previousVariantButton"));
    game.Click("nextVariantButton");
    // The toggle switched on last decides, and the screen shows the choice again when it comes back.
    const auto raceOnly = [] { return GameStateManager::Current().GetState<SeasonStartState>().raceOnly; };
    game.Click("raceOnlyToggle");
    game.Click("fullWeekendToggle");
    EXPECT_FALSE(raceOnly());
    game.Click("raceOnlyToggle");
    EXPECT_TRUE(raceOnly());
    game.Back();
    game.Continue();
    const std::vector<UiControl> controls = game.Controls();
    // The screen was opened again, so the toggle is looked up among the controls shown now. The
    // search must be checked before its result is used, since it may give the end of the list.
    const auto shown = std::ranges::find(controls, "raceOnlyToggle", &UiControl::name);
    ASSERT_NE(shown, controls.end());
    EXPECT_TRUE(Required(shown->object->GetComponent<Toggle>()).IsOn());
    EXPECT_TRUE(raceOnly());
    game.Continue();

    // With no qualifying to run, the choice of circuit leads straight to the grid.
    EXPECT_EQ(game.GetScreenName(), Screens::kSessionTiming);
    EXPECT_EQ(Game::PlayerTeam().name, teamName);
    EXPECT_EQ(Game::PlayerChampionship().GetEventCount(), 1);
    const RaceSession& session = RaceSession::Current();
    EXPECT_EQ(session.GetCircuit().GetVariant(), 1);
    // The car in front must be the first entry of the latest result, so the grid was taken from a
    // simulated session and not from some default order.
    EXPECT_EQ(session.GetLeader()->driver, session.weekend->results.GetLatest()->entries.front().driver);
    game.ContinueTo(Screens::kRace);
    WaitForState(GameStateId::SessionRun);
}

TEST_F(WeekendFlowTest, TheStartSequenceCountsOnlyUnpausedTimeAndTheResultsWaitTwoSecondsBeforeAKeyEndsThem) {
    game.StartSingleEvent();
    game.FinishSession();
    game.ContinueTo(Screens::kSessionTiming);
    game.ContinueTo(Screens::kRace);
    WaitForState(GameStateId::SessionStart);

    GameClock& clock = *Game::Current().clock;
    // The sound of the start lights, used here to tell whether the sequence is held or moving.
    const SoundPlayer& lights = *AudioManager::get_Instance().sessionStartCue;
    ASSERT_TRUE(lights.IsPlaying());
    clock.Pause(PauseReason::Player);
    // Ten seconds' worth of frames while paused, far more than the sequence needs, so any count of
    // paused time would have let the race start.
    game.Step(10 * Time::TargetFrameRate);
    EXPECT_EQ(GameStateManager::CurrentId(), GameStateId::SessionStart) << "the lights wait while the game is paused";
    EXPECT_TRUE(lights.IsPlaying()) << "and their sound with them";
    clock.Resume(PauseReason::Player);
    // Two seconds of unpaused time are enough for the rest of the sound, though not yet for the
    // start, which is waited for next.
    game.StepSeconds(2);
    EXPECT_FALSE(lights.IsPlaying()) << "the rest of it once they go on";
    game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::SessionRun; }, "the start", 8);

    game.FastForward(4 * 3600);
    // Clears whatever the race has put up, so that no pop-up stands before the results when the
    // key is pressed.
    PopupLayer::Current().HideAll();
    WaitForState(GameStateId::SessionResults);
    // Comes just after the results begin, so it must not even ask for a change of state.
    game.PressKey(Key::Digit1);
    EXPECT_FALSE(GameStateManager::Current().get_ChangePending()) << "a key in the first two seconds";
    // No second key is pressed here: the results give way to the weekend's end within the limit.
    game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::WeekendEnd; }, "the results' end", 6);
}

TEST_F(WeekendFlowTest, TheTeamChosenForAnEventOutlastsAVisitToTheOptions) {
    const std::string teamName = ChooseAnEventsTeam();
    game.Click("menuButton");
    game.Click("optionsButton");
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kTeamSelect);
    // Two presses lead from the team screen past the circuits into the event, where the player's
    // team can be compared with the choice.
    game.Continue();
    game.Continue();

    EXPECT_EQ(Game::PlayerTeam().name, teamName);
}

TEST_F(WeekendFlowTest, ContinueLeadsFromAPodiumFinishThroughItsResultToTheStandings) {
    game.StartSingleEvent();
    game.SkipToRace();
    for (const auto& car : RaceSession::Current().cars) {
        if (!car->IsPlayerCar()) car->timeCosts->carCondition.ApplyWear(1);  // Only the player's cars see the flag.
    }
    game.FinishSession();

    // Starts with the screen that the finished race has opened, and holds copies of the names as
    // they change.
    std::vector<std::string> screens{std::string(game.GetScreenName())};
    while (screens.back() != Screens::kSessionStandings && screens.size() < 8) {
        game.Continue();
        if (game.Shows("leave a review")) game.Click("Later");
        game.AnswerPopups();
        // A name is added only when it differs from the last, so a screen that takes several
        // presses is listed once.
        if (game.GetScreenName() != screens.back()) screens.emplace_back(game.GetScreenName());
        if (screens.back() == Screens::kRaceResult) {
            // Checked while the result is on screen: it must name the leader, and the leader must
            // be one of the player's cars.
            EXPECT_TRUE(game.Shows("Victory for " + RaceSession::Current().GetLeader()->driver->name));
            EXPECT_TRUE(RaceSession::Current().GetLeader()->IsPlayerCar());
        }
    }
    // The order matters as well as the names: no screen may be missing, added or out of turn.
    EXPECT_THAT(screens, testing::ElementsAre(Screens::kSessionGrid, Screens::kTyreSelection, Screens::kRaceResult,
                                              Screens::kSessionStandings));
}

TEST_F(WeekendFlowTest, OnlyTheFirstPodiumAsksForAReviewAndOnlyWithASiteToReviewOn) {
    game.StartSingleEvent();
    game.SkipToRace();
    game.FinishSession();
    // With nowhere to send the player, a yes would do nothing.
    game.Open(Screens::kRaceResult);
    game.Continue();
    EXPECT_EQ(game.GetScreenName(), Screens::kSessionStandings);
    EXPECT_FALSE(game.Shows("leave a review"));

    // With an address set, the same podium may now ask. The question was not used up by the first
    // visit, which had nowhere to lead.
    Preferences::SetString("SiteAddress", "https://example.org/undercut");
    game.Open(Screens::kRaceResult);
    EXPECT_TRUE(game.Shows("Victory for " + RaceSession::Current().GetLeader()->driver->name));
    game.Continue();
    EXPECT_TRUE(game.Shows("leave a review"));
    game.ContinueTo(Screens::kSessionStandings);

    // The question has been put once, so a further visit to the same result goes straight on to
    // the standings.
    game.Open(Screens::kRaceResult);
    game.Continue();
    EXPECT_EQ(game.GetScreenName(), Screens::kSessionStandings);
    // The setting was made through a static call, so it is taken away here and not left for
    // whatever runs next.
    Preferences::DeleteKey("SiteAddress");
}

TEST_F(WeekendFlowTest, ACareerSavedAtEachStageOfAWeekendLoadsAndGoesOn) {
    game.StartCareer();
    game.EnterNextWeekend();
    // Taken before the save, to show that the whole field comes back with the session.
    const std::size_t carCount = RaceSession::Current().cars.size();
    game.SaveAndReload();
    EXPECT_EQ(GameStateManager::CurrentId(), GameStateId::RaceSetup);
    EXPECT_EQ(RaceSession::Current().cars.size(), carCount);
    game.Open(Screens::kRace);
    game.AnswerPopups();
    game.FastForward(150);
    const float timeLeft = RaceSession::Current().timeLeft;
    game.SaveAndReload();
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);
    // A loaded session waits for the player, so no time is lost between loading and the first look
    // at the screen.
    EXPECT_TRUE(Game::Current().clock->IsPaused());
    // The time left may differ by up to 2, which allows for steps taken around the save and the
    // load.
    EXPECT_NEAR(RaceSession::Current().timeLeft, timeLeft, 2);

    game.FinishSession();
    game.SaveAndReload();
    game.ContinueTo(Screens::kPostRace);
    // A copy of the name and not a reference, since the load replaces the session and its drivers.
    const std::string poleSitter = RaceSession::Current().GetLeader()->driver->name;
    game.SaveAndReload();
    EXPECT_EQ(RaceSession::Current().GetLeader()->driver->name, poleSitter);

    game.ContinueTo(Screens::kRace);
    WaitForState(GameStateId::SessionRun);
    game.FastForward(240);
    const int lap = RaceSession::Current().currentLap;
    game.SaveAndReload();
    EXPECT_EQ(GameStateManager::CurrentId(), GameStateId::SessionRun);
    EXPECT_EQ(RaceSession::Current().currentLap, lap);

    game.FinishSession();
    const int points = SumTeamPoints();
    // Without points the comparison after the load would hold trivially, as 0 equals 0.
    EXPECT_GT(points, 0);
    game.SaveAndReload();
    game.ContinueTo(Screens::kHome);
    // Events count from 0, so 1 means that the first weekend is over and the second comes next.
    EXPECT_EQ(Game::PlayerChampionship().currentEventIndex, 1);
    EXPECT_EQ(SumTeamPoints(), points);
}

TEST_F(WeekendFlowTest, ASaveOrALoadInASessionKeepsTheCircuitsSoundsWithoutTheMusic) {
    game.StartCareer();
    game.StartQualifying();
    game.StepSeconds(2);  // The music's fade.
    const AudioManager& audio = AudioManager::get_Instance();
    // Asks the players afresh at each call, so one test serves before the save, after it and after
    // the load. The loops must both be heard and the music must not.
    const auto hearsTheCircuit = [&audio] {
        return audio.weekendLoopA->IsPlaying() && audio.weekendLoopB->IsPlaying() && !audio.musicPlayer->IsPlaying();
    };
    ASSERT_TRUE(hearsTheCircuit());
    // Only saves, without loading, so the session goes on and its sounds must not be cut off.
    ASSERT_TRUE(App::get_Instance().saveSystem->SaveGame());
    game.Settle();
    ASSERT_EQ(game.GetScreenName(), Screens::kRace);
    EXPECT_TRUE(hearsTheCircuit()) << "after a save";
    EXPECT_TRUE(audio.buttonCue->IsPlaying()) << "the engines";

    game.SaveAndReload();
    game.StepSeconds(2);
    EXPECT_TRUE(hearsTheCircuit()) << "after a load, once the menu's music has faded";
    // The same sound that ran on after the save is silent now, because a loaded session starts
    // paused.
    EXPECT_FALSE(audio.buttonCue->IsPlaying()) << "the race waits for the player";
}

TEST_F(WeekendFlowTest, AGameSavedOnAScreenAfterTheRaceComesBackToThatScreen) {
    game.StartCareer();
    game.EnterNextWeekend();
    game.Open(Screens::kRace);
    game.AnswerPopups();
    game.FinishSession();
    game.ContinueTo(Screens::kRace);
    WaitForState(GameStateId::SessionRun);
    game.FinishSession();
    // Each screen is reached from the one before it, and from a game that has just been loaded, so
    // this also shows that a loaded game can go on to the next.
    for (const std::string_view screen : {Screens::kSessionGrid, Screens::kTyreSelection, Screens::kSessionStandings}) {
        game.ContinueTo(screen);
        game.SaveAndReload();
        EXPECT_EQ(game.GetScreenName(), screen);
    }
    game.ContinueTo(Screens::kHome);
    EXPECT_EQ(Game::PlayerChampionship().currentEventIndex, 1);
}

TEST_F(WeekendFlowTest, AGameSavedOnTheGridGoesOnFromTheGridWithoutPostingTheRacePreviewsAgain) {
    game.StartCareer();
    game.ContinueTo(Screens::kRaceWeekendPreview);
    // A career's weekend does not start until a sponsor's target is chosen.
    game.Click("firstTarget");
    game.ContinueTo(Screens::kRace);
    game.FinishSession();
    game.ContinueTo(Screens::kSessionSponsorResult);
    // Counted before the grid opens, so that the posts added on the way to it can be told from the
    // older ones.
    const std::size_t postsBefore = GetFeedTexts().size();
    game.ContinueTo(Screens::kSessionTiming);
    const std::vector<std::string> posts = GetFeedTexts();
    // The previews must already be out when the game is saved, or the comparison at the end would
    // prove nothing.
    ASSERT_GT(posts.size(), postsBefore) << "the race is previewed after the sponsor's target";

    game.SaveAndReload();
    EXPECT_EQ(game.GetScreenName(), Screens::kSessionTiming);
    game.ContinueTo(Screens::kRace);
    WaitForState(GameStateId::SessionStart);
    // Compares the whole list, so a repeated, missing or reordered post would fail it.
    EXPECT_EQ(GetFeedTexts(), posts);
}

}  // namespace

}  // namespace undercut
