/*
 * Checks the rules of a session by putting cars, flags, weather or running order into a chosen
 * state and stepping just the part under test. The fixture starts a race before each test; tests
 * that need another tier, track or a clean state call Start again. Repeat turns seconds into steps
 * of that one part, so the rest of the race stands still unless the weekend itself is run.
 * Session, Player and Rival look up their object at each call, while references held in locals
 * have to be fetched again after Start or SaveAndReload. TearDown fails a test that logged an
 * error and restores the default tuning, which is shared by all tests.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <tuple>

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/car/Car.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/RaceControlRecordList.h"
#include "model/race/costs/CarTimeCost.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingState.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/limiters/CarSpeedLimiter.h"
#include "model/race/limiters/CarSpeedLimiters.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/KeyedContentTable.h"
#include "model/race/messages/MessageTemplateTable.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/paths/NearbyCars.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/pit/SetupRunHistory.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionOrder.h"
#include "model/race/steering/CarRaceState.h"
#include "model/race/steering/CarRaceStatePaths.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/timing/LapTimeRecord.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/track/TrackPath.h"
#include "model/race/track/pace/LapTimeEstimator.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreSet.h"
#include "model/race/weather/SessionWeather.h"
#include "model/text/TextArgs.h"
#include "support/base/LogCapture.h"
#include "support/model/HeadlessWeekend.h"
#include "text/Localisation.h"
#include "text/TimeFormatting.h"

namespace undercut {

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The tier on which a stop puts fuel in; the tests set it against tier 0, where fuel asked for is
// not added.
constexpr int kRefuellingTier = 1;

/// A race whose lights have just gone out.
class SessionRules : public testing::Test {
protected:
    void SetUp() override { Start({}); }
    void TearDown() override {
        // An error logged at any point fails the test, even if its own expectations held. The
        // default tuning is loaded again because some tests replace it through
        // DesignData::SetCurrent, and later tests would otherwise run on their values.
        EXPECT_THAT(log.errors, IsEmpty());
        DesignData::LoadDefault();
    }

    void Start(const WeekendOptions& options) {
        // The old weekend is destroyed before the new one is built, so two never exist at once.
        // Cars and session have to be looked up again after this.
        weekend.reset();
        weekend.emplace(options);
        // Switched off before the race starts, so that the player's cars carry no orders but those
        // a test gives them.
        weekend->ordersPlayerCars = false;
        weekend->StartRace();
    }
    static RaceSession& Session() { return RaceSession::Current(); }
    static DriverCar& Player(int seat = 0) { return *Game::Current().raceCars->GetPlayerCar(seat); }
    // The first car in the present running order that is not the player's, so it can be another
    // car once a test has changed the order. The field must hold at least one rival, as the result
    // of the search is dereferenced unchecked.
    static DriverCar& Rival() {
        return **std::ranges::find_if(Session().cars, [](const DriverCar* car) { return !car->IsPlayerCar(); });
    }
    static void Repeat(float seconds, const std::function<void()>& step) {
        // The count is compared with the unrounded product, so a part of a step becomes a whole
        // one: a product of 2.5 runs three steps. Zero seconds run none.
        for (int i = 0; i < seconds * HeadlessWeekend::kStepsPerSecond; ++i) step();
    }

    // Declared before the weekend, so it is destroyed after it and is there for whatever the
    // weekend logs on its way out.
    LogCapture log;
    std::optional<HeadlessWeekend> weekend;
};

TEST_F(SessionRules, FlagsRunOutAndNeverUndoTheChequeredFlag) {
    RaceControl& control = Session().raceControl;
    control.StartLocalYellow(1, 10);
    // The second yellow is longer and in another sector, yet it neither replaces nor extends the
    // first: sector 1 stays the neutralised one, and after 11 seconds the race runs freely again.
    control.StartLocalYellow(2, 100);
    EXPECT_EQ(Session().neutralisedSector, 1);
    Repeat(11, [&] { control.Step(); });
    EXPECT_EQ(Session().state, SessionState::Running);

    control.incidentControl.StartStoppage();
    // Brackets the length of a stoppage: still on after 69 seconds, over by 91.
    Repeat(69, [&] { control.Step(); });
    EXPECT_EQ(Session().state, SessionState::Stoppage);
    Repeat(22, [&] { control.Step(); });
    EXPECT_EQ(Session().state, SessionState::Running);

    // Racing can be resumed by a timer that runs out after the leader has finished; that must not
    // turn the finish back into a running race.
    Session().BeginFinish();
    control.ResumeRacing();
    EXPECT_TRUE(Session().IsFinishing());
}

TEST_F(SessionRules, AnIncidentBringsOutWhatTheRulesAndTheBudgetAllow) {
    constexpr int kAlwaysNeutralised = 23;  // And never by a stoppage, where there is a choice.
    // On tier 0 an incident brings the safety car, and once its budget is spent a local yellow,
    // though a stoppage is still in the budget. On tier 1 it brings a stoppage although a safety
    // car is available, and with no stoppage left again just a yellow. Neither tier falls back on
    // the other's means.
    const struct {
        int tier, safetyCars, stoppages;
        SessionState flag;
    } cases[] = {
        {0, 1, 1, SessionState::SafetyCar},
        {0, 0, 1, SessionState::LocalYellow},
        {1, 1, 1, SessionState::Stoppage},
        {1, 1, 0, SessionState::LocalYellow},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh race, since the flag brought out by the case before would still
        // be flying. The incident control is looked up after this, as it belongs to the new
        // session.
        Start({.circuitId = kAlwaysNeutralised, .tier = c.tier});
        IncidentControl& incidents = Session().raceControl.incidentControl;
        // Set by hand after the start, so the outcome does not hang on the budgets the race began
        // with.
        incidents.safetyCarBudget = c.safetyCars;
        incidents.stoppageBudget = c.stoppages;
        incidents.OnIncident(Rival());
        EXPECT_EQ(Session().state, c.flag) << c.tier << c.safetyCars << c.stoppages;
    }
}

TEST_F(SessionRules, StewardsHearOfContactsWithACarThatIsOutOfControl) {
    // With neither car out of control, a contact is not worth a message.
    Session().raceControl.OnContact(Player(0), Player(1));
    EXPECT_EQ(Session().messageBoard.GetCountForCar(Player(0)), 0);

    Player(0).drivingStateMachine->SwitchTo(DrivingStateId::RunWide);
    Session().raceControl.OnContact(Player(0), Player(1));
    EXPECT_EQ(Session().messageBoard.GetCountForCar(Player(0)), 1);
    EXPECT_EQ(Session().messageBoard.GetCountForCar(Player(1)), 1);

    // The part is used by itself here, outside the session's race control. Strictness 0 has to
    // come first: the entry that strictness 1 leaves on the rival stays, and would make the check
    // for none fail.
    for (const int strictness : {0, 1}) {
        RaceControlPart{strictness}.OnContact(Rival());
        EXPECT_EQ(Rival().raceControlRecords->HasEntries(), strictness > 0);
    }
}

TEST_F(SessionRules, TheStewardsLookIntoACarForFortySecondsAndShowTheirVerdictForTwenty) {
    using enum RaceControlRecordList::State;
    RaceControlRecordList& records = *Player().raceControlRecords;
    RaceControlPenalty cleared;
    cleared.decision = RaceControlPenalty::Decision::NoFurtherAction;
    RaceControlPenalty penalty;
    penalty.decision = RaceControlPenalty::Decision::Penalty;
    // The time adds up over the calls: 39.9 and 0.2 seconds reach 40.1, just past the
    // investigation, and 19.8 and 0.2 more reach 60.1, just past the twenty seconds of the
    // verdict.
    const auto after = [&](float seconds) {
        Repeat(seconds, [&] { records.Update(); });
        return records.GetState();
    };

    // The second record is dropped while the first is open, which is why the verdict below is the
    // first one's.
    records.Add(cleared);
    records.Add(penalty);
    EXPECT_EQ(records.GetCount(), 1) << "one investigation at a time";
    EXPECT_EQ(after(39.9f), UnderInvestigation);
    EXPECT_EQ(after(0.2f), NoFurtherAction);
    EXPECT_EQ(after(19.8f), NoFurtherAction);
    EXPECT_EQ(after(0.2f), None);

    // A new record is taken again once the list is back at None. The old one is kept, so the count
    // ends at 2.
    records.Add(penalty);
    EXPECT_EQ(after(40.1f), ServingPenalty);
    EXPECT_EQ(Player().runState->GetStatus(), RunStatus::DriveThrough);
    // Thirty seconds is longer than a verdict is shown, so a penalty does not lapse with time.
    // Leaving the pits is what ends it, at the next update.
    EXPECT_EQ(after(30), ServingPenalty) << "until the car has driven through";
    Player().runState->OnPitExit();
    EXPECT_EQ(after(0.1f), None);
    EXPECT_EQ(records.GetCount(), 2);
}

// Both cars of a touch report it, the second one a moment later.
TEST_F(SessionRules, ATouchReportedByBothCarsIsOneContact) {
    RaceControl& control = Session().raceControl;
    Player(0).drivingStateMachine->SwitchTo(DrivingStateId::RunWide);
    // The first car is out of control and reports the touch; each of the two gets one message. A
    // second later the other car reports the same pair the other way round, and neither count may
    // grow.
    control.OnContact(Player(0), Player(1));
    Repeat(1, [&] { control.Step(); });
    control.OnContact(Player(1), Player(0));
    EXPECT_EQ(Session().messageBoard.GetCountForCar(Player(0)), 1)
        << "a driver who touched a car does not also call it the one that hit";
    EXPECT_EQ(Session().messageBoard.GetCountForCar(Player(1)), 1);

    weekend->SaveAndReload();
    // The car is put out of control again after loading, so that the report below would count if
    // the touch had been forgotten. Without this the check could pass for the wrong reason.
    Player(0).drivingStateMachine->SwitchTo(DrivingStateId::RunWide);
    Session().raceControl.OnContact(Player(1), Player(0));
    EXPECT_EQ(Session().messageBoard.GetCountForCar(Player(1)), 1) << "a saved game remembers the touch";

    // Five more seconds are enough for the touch to be forgotten, so the next report of the same
    // pair adds a message.
    Repeat(5, [&] { Session().raceControl.Step(); });
    Session().raceControl.OnContact(Player(1), Player(0));
    EXPECT_EQ(Session().messageBoard.GetCountForCar(Player(1)), 2) << "a later touch is news again";

    DriverCar& ahead = *Session().cars[0];
    DriverCar& behind = *Session().cars[1];
    // The case needs two cars that really run one behind the other, the second of them out of
    // control.
    ASSERT_EQ(behind.pathTracker->traffic.GetNearestAhead(), &ahead);
    // A part of known strictness takes the place of the session's own, so that whether a record is
    // opened does not depend on the setting of the race.
    Session().raceControl.contactControl = RaceControlPart{1};
    ahead.drivingStateMachine->SwitchTo(DrivingStateId::Racing);
    behind.drivingStateMachine->SwitchTo(DrivingStateId::RunWide);
    Session().raceControl.OnContact(behind, ahead);
    Session().raceControl.OnContact(ahead, behind);
    EXPECT_TRUE(behind.raceControlRecords->HasEntries());
    EXPECT_FALSE(ahead.raceControlRecords->HasEntries()) << "the stewards look into the touch once";
}

// Once the flag is out no car leaves the garage, so a call there asking for one more run would go unanswered.
TEST_F(SessionRules, TheFlagOfATimedSessionDropsTheCallsOfACarInTheGarage) {
    // Queues a call, brings out the flag and returns by how much the car's calls have grown: 1 if
    // the call outlived the flag, 0 or less if it was dropped.
    const auto callsAddedUpToTheFlag = [] {
        RaceMessageBoard& board = Session().messageBoard;
        const int before = board.GetCountForCar(Player());
        board.QueueForCar(RaceMessage::Create(Player(), RadioCategory::AnotherRun));
        Session().BeginFinish();
        return board.GetCountForCar(Player()) - before;
    };
    EXPECT_EQ(callsAddedUpToTheFlag(), 1) << "a race car still has its lap to finish";

    // Built by hand because Start would begin a race, and the rule tested here belongs to a timed
    // session.
    weekend.reset();
    weekend.emplace(WeekendOptions{});
    weekend->ordersPlayerCars = false;
    weekend->StartTimedSession();
    ASSERT_TRUE(Player().sessionStateMachine->IsState(CarSessionStateId::Idle));
    // The result is not used: the flag may also drop calls that were waiting before this one, so
    // it is the total below that has to be zero.
    callsAddedUpToTheFlag();
    EXPECT_EQ(Session().messageBoard.GetCountForCar(Player()), 0);
}

// The stewards' notices name the driver without knowing whether it is a man or a woman.
TEST_F(SessionRules, TheStewardsNoticesSuitADriverOfEitherGender) {
    const struct {
        Language language;
        std::string_view man;
    } words[] = {{Language::Spanish, "implicado"}};
    // A shared argument that the texts are filled from. It is set once for all the notices and
    // cleared at the end, so that the name does not turn up in texts built later.
    TextArgs::text2 = Player().driver->lastName;
    for (const char* key :
         {"Race.Stewards.Investigation.Body", "Race.Stewards.Cleared.Body", "Race.Stewards.Penalty.Body"}) {
        for (const auto& [language, man] : words) {
            // The language is a global setting. The notice is held in a string of its own before
            // English is set again, so the check and its message work on the text in the language
            // tested.
            Localisation::SetLanguage(language);
            const std::string notice = Localisation::GetText(key);
            Localisation::SetLanguage(Language::English);
            EXPECT_THAT(notice, Not(HasSubstr(man))) << key << " in " << GetLanguageName(language);
        }
    }
    TextArgs::text2.clear();
}

// The car behind closes in to its follow distance D, looking ahead 1.25 D; gaps are measured between the cars' ends.
TEST_F(SessionRules, ACarSlowsForASlowerCarAheadOnItsLine) {
    DriverCar& car = Player(0);
    DriverCar& ahead = Player(1);
    // The distance is asked of the driving state the car is in, so the cases follow the tuning
    // instead of resting on fixed metres.
    const float follow = car.drivingStateMachine->GetCurrent().GetFollowDistance();
    const float lookAhead = 1.25f * follow;
    enum class Limit { TopSpeed, AheadSpeed, BackingOff };  // The last drops a metre a second for every metre short.
    struct Case {
        const char* setting;
        float gap;
        float aheadSpeed;
        float sideways;  // Metres to the right of the car ahead.
        TeamOrder order;
        Limit limit;
    };
    using enum Limit;
    const Case cases[] = {
        {"beyond the look-ahead", lookAhead + 0.5f, 40, 0, TeamOrder::Race, TopSpeed},
        {"closing in", (follow + lookAhead) / 2, 40, 0, TeamOrder::Race, AheadSpeed},
        {"too close", follow - 0.5f, 40, 0, TeamOrder::Race, BackingOff},
        {"too close behind a crawling car", follow - 0.5f, 13, 0, TeamOrder::Race, AheadSpeed},
        {"too close, but on a line of its own", follow - 0.5f, 40, 5, TeamOrder::Race, TopSpeed},
        {"too close, on a line of its own behind a team-mate to let by", follow - 0.5f, 40, 5,
         TeamOrder::LetTeammatePass, BackingOff},
    };
    const TrackPath& line = Session().GetTrackLayouts().GetCurrentLayout();
    const TrackPathPoint& point = line.GetPoint(line.GetPointCount() / 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        ahead.PlaceAt(point.position);
        // Half of kCarSpacing is added here and taken off again where the gap is measured below,
        // so that c.gap is the free space between the two cars.
        car.PlaceAt(point.position - point.lineTangent * (c.gap + RaceCar::kCarSpacing / 2) +
                    point.lineRight * c.sideways);
        const NearbyCars& traffic = car.pathTracker->traffic;
        // The limiter works from the list of nearby cars, which still describes the old places
        // until it is rebuilt.
        car.pathTracker->traffic.Rebuild();
        ASSERT_TRUE(traffic.IsAhead(ahead));
        // Makes sure the sideways cases do count as a line of their own, at least one and a half
        // car widths apart, and the others do not.
        ASSERT_EQ(std::abs(car.pathTracker->GetLateralOffset() - ahead.pathTracker->GetLateralOffset()) >=
                      1.5f * car.GetWidthFraction(),
                  c.sideways > 0);
        car.runState->SetTeamOrder(c.order);
        // Faster than the car ahead in every case, so that there is a reason to slow down.
        car.speed = 60;
        ahead.speed = c.aheadSpeed;

        // The gap is taken from the traffic list and not from the case, since placing a car along
        // the tangent of a curved line need not give exactly the distance meant.
        const float gap = traffic.GetDistanceTo(ahead) - RaceCar::kCarSpacing / 2;
        // When backing off, the limit is the speed ahead less the metres missing: 40 with half a
        // metre missing gives 39.5.
        const float expected = c.limit == TopSpeed     ? car.GetTopSpeed()
                               : c.limit == AheadSpeed ? ahead.speed
                                                       : ahead.speed - (follow - gap);
        EXPECT_NEAR(car.speedLimiters->GetLimiter(SpeedLimiterId::Traffic).GetLimit(), expected, 1e-3f);
    }
}

TEST_F(SessionRules, AStopAskedOfARetiringCarWaitsUntilItCarriesOn) {
    DriverCar& car = Player();
    CarRunState& run = *car.runState;
    CarRaceStatePaths& paths = car.raceState->GetComponent<CarRaceStatePaths>();
    EXPECT_FALSE(run.IsFinished()) << "a run without a finish lap never ends by itself";

    ASSERT_TRUE(paths.SendToPath(PathId::Retirement));
    run.SetStatus(RunStatus::Retired);
    EXPECT_NE(paths.GetState(), CarRaceStatePaths::State::Idle) << "still on its way to the exit";
    // The request does not overwrite the Retired status; it is only noted, and
    // IsHeadingInRequested reports it until Update can act on it.
    run.RequestPitStop();
    EXPECT_EQ(run.GetStatus(), RunStatus::Retired);
    EXPECT_TRUE(run.IsHeadingInRequested());

    // Race control had no room for another incident, so the car races on and its stop is asked for at once.
    run.ClearStatus();
    // With the status cleared, the noted request becomes a real one and the note is dropped, so
    // that it cannot ask for a second stop.
    run.Update();
    EXPECT_EQ(run.GetStatus(), RunStatus::PitRequested);
    EXPECT_FALSE(run.IsHeadingInRequested());
}

TEST_F(SessionRules, AnAttackerBrakesLateAndACrashingCarOnlyAsHardAsItIsMadeTo) {
    struct Case {
        DrivingStateId state;
        float requested;  // Beyond the car's own braking rate.
        float share;      // Of the stronger of the two.
    };
    const Case cases[] = {
        {DrivingStateId::Racing, 0, 1},       // Its own rate.
        {DrivingStateId::Racing, 10, 1},      // The harder rate asked for.
        {DrivingStateId::Attack, 0, 1.25f},   // Late on the brakes.
        {DrivingStateId::Attack, 10, 1.25f},  // Even when asked to brake harder.
        {DrivingStateId::Crash, 0, 0},        // Sliding on.
        {DrivingStateId::Crash, 10, 1},       // Only as it is made to.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToInt(c.state) << " asked for " << c.requested << " more");
        // A fresh race for each case, since the driving state and the braking asked for would
        // carry over into the next.
        Start({});
        DriverCar& car = Player();
        const float ownRate = car.timeCosts->GetBraking();
        car.drivingStateMachine->SwitchTo(c.state);
        // A request of 0 stands for none; otherwise the request is the whole rate, not the extra
        // on top of the car's own.
        car.RequestBraking(c.requested > 0 ? ownRate + c.requested : 0);
        // With an own rate of 8 and 10 more asked for, a racing car brakes at 18 and an attacker
        // at 1.25 times 18, which is 22.5. A crashing car with no request has a share of 0 and
        // does not brake at all.
        EXPECT_FLOAT_EQ(car.GetBrakingRate(), c.share * (ownRate + c.requested));
    }
}

TEST_F(SessionRules, ABrokenCarCalledInKeepsItsStateAndItsLap) {
    DriverCar& car = Player();
    car.drivingStateMachine->SwitchTo(DrivingStateId::Damaged);
    // Calling the car in changes its run status alone. The damaged state has to survive it, and
    // the lap is not marked as an in-lap.
    car.runState->CallIn();
    EXPECT_EQ(car.runState->GetStatus(), RunStatus::CalledIn);
    EXPECT_TRUE(car.drivingStateMachine->IsState(DrivingStateId::Damaged));
    EXPECT_FALSE(car.lapTiming->IsOnInLap());
}

// Asked of the car ahead by the car behind, which then keeps its distance where the answer is no.
TEST_F(SessionRules, ACarMayPassTheCarAheadUnlessItIsHeldBack) {
    struct Case {
        const char* setting;
        std::function<DriverCar&()> setUp;  // Returns the car ahead of the player's first car.
        bool mayPass;
    };
    // Gives the order to the first car and returns the second as the car ahead. std::ref is needed
    // because a lambda without a stated return type would return a copy of the car.
    const auto ordered = [](TeamOrder order) {
        Player(0).runState->SetTeamOrder(order);
        return std::ref(Player(1));
    };
    // The first car is barred from overtaking, as behind a safety car. Whether it may still go by
    // then depends on whether the rival holds its position.
    const auto behindTheSafetyCar = [](bool holds) {
        Player(0).drivingStateMachine->overtakingAllowed = false;
        Rival().drivingStateMachine->holdsPosition = holds;
        return std::ref(Rival());
    };
    const Case cases[] = {
        {"racing the team-mate", [&] { return ordered(TeamOrder::Race); }, true},
        {"told to let the team-mate by", [&] { return ordered(TeamOrder::LetTeammatePass); }, false},
        {"told to let by a limping team-mate",
         [&]() -> DriverCar& {
             ordered(TeamOrder::LetTeammatePass);
             // The order to stay behind gives way when the team-mate has a component flagged;
             // otherwise the car would be stuck behind a slow one.
             Player(1).timeCosts->anyComponentFlagged = true;
             return Player(1);
         },
         true},
        {"told to let by a team-mate a lap ahead",
         [&]() -> DriverCar& {
             ordered(TeamOrder::LetTeammatePass);
             // One more lap on record puts the team-mate a lap ahead. The two no longer race for
             // the same place, so the order does not hold the car back.
             Player(1).lapTiming->laps.push_back(std::make_shared<LapTimeRecord>());
             return Player(1);
         },
         true},
        {"told to let the car behind by",
         [&]() -> DriverCar& {
             // Here the order is on the car ahead and not on the one that wants to pass, so it
             // opens the way.
             Player(1).runState->SetTeamOrder(TeamOrder::LetTeammatePass);
             return Player(1);
         },
         true},
        {"behind the safety car", [&] { return behindTheSafetyCar(true); }, false},
        {"behind the safety car, a rival letting it by", [&] { return behindTheSafetyCar(false); }, true},
        {"past the flag",
         [&]() -> DriverCar& {
             Player(0).lapTiming->finished = true;
             return Rival();
         },
         false},
        {"past the flag, a limping rival",
         [&]() -> DriverCar& {
             Player(0).lapTiming->finished = true;
             Rival().timeCosts->anyComponentFlagged = true;
             return Rival();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // Has to come before setUp: the cases hold functions and not cars, and these change the
        // cars of the race running when they are called.
        Start({});
        const DriverCar& ahead = c.setUp();
        EXPECT_EQ(Player(0).CanPass(ahead), c.mayPass);
    }
}

TEST_F(SessionRules, ADriverAnswersATeamOrderAboutTheTeammate) {
    const auto wordings = [](RadioCategory category) {
        std::vector<std::string> texts;
        // The templates are filled in from this shared argument. It has to name the team-mate, or
        // the wordings listed here would not match the answer the driver gives.
        TextArgs::subject = Player(1).driver;
        for (const TextTemplate& text : MessageTemplateTable::Get().GetTemplates(static_cast<std::uint32_t>(category)))
            texts.push_back(text.GetText());
        return texts;
    };
    const auto answer = [](TeamOrder order) {
        Player(0).runState->SetTeamOrder(order);
        // Updated twice to show that the driver answers once: the second update must not add
        // another call.
        Session().messageBoard.Update();
        Session().messageBoard.Update();
        EXPECT_EQ(Session().messageBoard.GetCountForCar(Player(1)), 0);
        EXPECT_EQ(Session().messageBoard.GetCountForCar(Player(0)), 1);
        // Taking the call off the queue leaves the count at zero for the next order. With no call
        // waiting, the text is empty and the match below fails instead of the access.
        return Session().messageBoard.DequeueForCar(Player(0)).value_or(RaceMessage{}).text;
    };
    EXPECT_THAT(answer(TeamOrder::LetTeammatePass), testing::AnyOfArray(wordings(RadioCategory::TeamOrderGiven)));
    // Saved between the two orders: the loaded game has to know the order already given, or
    // lifting it would be no change and bring no answer.
    weekend->SaveAndReload();
    EXPECT_THAT(answer(TeamOrder::Race), testing::AnyOfArray(wordings(RadioCategory::TeamOrderLifted)));

    // Both orders come before the next update, so the board sees the same order as at its last
    // look.
    Player(0).runState->SetTeamOrder(TeamOrder::LetTeammatePass);
    Player(0).runState->SetTeamOrder(TeamOrder::Race);
    Player(1).runState->RequestPitStop();
    Player(1).runState->SetTeamOrder(TeamOrder::LetTeammatePass);
    // This update takes note of the order while the car is on its way in. If it were left open,
    // the answer would come after ClearStatus, when the order is old news.
    Session().messageBoard.Update();
    Player(1).runState->ClearStatus();
    Session().messageBoard.Update();
    EXPECT_EQ(Session().messageBoard.GetCountForCar(Player(0)), 0) << "an order taken back at once is no news";
    EXPECT_EQ(Session().messageBoard.GetCountForCar(Player(1)), 0)
        << "a car on its way in does not answer, then or later";
}

// A driver who has touched the team-mate speaks of them in words of their gender.
TEST_F(SessionRules, ACallAboutAContactWithTheTeammateAgreesWithTheTeammatesGender) {
    using enum Language;
    const struct {
        Language language;
        std::string_view man, woman;
    } words[] = {
        {French, "Mon propre coéquipier", "Ma propre coéquipière"},
        {Italian, "Il mio compagno", "La mia compagna"},
        {German, "Teamkollege ", "Teamkollegin "},
        {Spanish, "propio compañero", "propia compañera"},
        {Portuguese, "O meu próprio colega", "A minha própria colega"},
        {Portuguese, "Toquei no ", "Toquei na "},
        {Russian, "напарник ", "напарница "},
    };
    const std::shared_ptr<Driver> teammate = Player(1).driver;
    for (const Gender gender : {Gender::Male, Gender::Female}) {
        // Changes the driver himself and not a copy; the next test starts with a weekend of its
        // own.
        teammate->gender = gender;
        for (const RadioCategory category : {RadioCategory::HitTeammate, RadioCategory::TeammateHitMe}) {
            for (const TextTemplate& text :
                 MessageTemplateTable::Get().GetTemplates(static_cast<std::uint32_t>(category))) {
                for (const auto& [language, man, woman] : words) {
                    Localisation::SetLanguage(language);
                    // Set right before the text is built, as GetText reads the shared subject and
                    // language at that moment.
                    TextArgs::subject = teammate;
                    const std::string wording = text.GetText();
                    Localisation::SetLanguage(English);
                    // Looks for the form of the wrong gender and does not ask for the right one,
                    // since a wording may use neither.
                    EXPECT_THAT(wording, Not(HasSubstr(gender == Gender::Female ? man : woman)))
                        << text.textKey << " in " << GetLanguageName(language);
                }
            }
        }
    }
}

TEST_F(SessionRules, TheRaceOrderFollowsLapsTheLineDistanceAndTheFlag) {
    // The defaults describe a running car three laps in, so each case names just the values in
    // which its two cars differ.
    struct Runner {
        int laps = 3;
        bool started = true;
        bool finished = false;
        bool retired = false;
        float time = 0;
        int points = 0;
    };
    struct Case {
        const char* what;
        Runner first, second;  // The first should come out in front.
    };
    // Several of the cars that should lose are ahead by a lesser measure, such as 500 points
    // against one more lap. This tests which rule comes first, not merely that each rule exists.
    const Case cases[] = {
        {"a lap more", {.laps = 4}, {.points = 500}},
        {"across the line on the same lap", {.laps = 0}, {.laps = 0, .started = false}},
        {"further along the same lap", {.points = 120}, {.points = 100}},
        {"the flag taken sooner", {.finished = true, .time = 90}, {.finished = true, .time = 95, .points = 10}},
        // A retired car's clock stopped early; whichever of the two is placed first, it stays behind.
        {"the flag against a retirement",
         {.finished = true, .time = 90},
         {.finished = true, .retired = true, .time = 50, .points = 10}},
    };
    for (const Case& test : cases) {
        // Each case is run with the two cars swapped, so that a sort which simply left them in
        // place would fail one of the runs.
        for (const bool firstPlacedFirst : {true, false}) {
            SCOPED_TRACE(std::string(test.what) + (firstPlacedFirst ? "" : ", placed second"));
            Start({});
            const RaceCarRegistry& registry = *Game::Current().raceCars;
            DriverCar& front = *registry.GetCar(firstPlacedFirst ? 0 : 1);
            DriverCar& back = *registry.GetCar(firstPlacedFirst ? 1 : 0);
            for (const auto& [car, runner] : {std::pair{&front, test.first}, std::pair{&back, test.second}}) {
                CarLapTiming& timing = *car->lapTiming;
                // Ten laps are added to both, which lifts them clear of the field that has just
                // started and makes them first and second. The laps share one record, as their
                // number is all that matters here.
                timing.laps.assign(runner.laps + 10, std::make_shared<LapTimeRecord>());
                timing.started = runner.started;
                timing.finished = runner.finished;
                timing.sessionTime = runner.time;
                timing.pointsPassed = runner.points;
                if (runner.retired) car->drivingStateMachine->SwitchTo(DrivingStateId::Stopped);
            }
            Session().RefreshStandings();
            EXPECT_EQ(Session().cars[0], &front);
            EXPECT_EQ(Session().cars[1], &back);
        }
    }
}

TEST_F(SessionRules, ATimedSessionRanksBestLapsThenTheCarsWithoutATimeByTeamAndName) {
    const RaceCarRegistry& registry = *Game::Current().raceCars;
    // The lap is entered both as the car's only lap and as its best, so that the two agree.
    const auto giveBestLap = [](DriverCar& car, float seconds) {
        auto lap = std::make_shared<LapTimeRecord>();
        lap->lapTime = seconds;
        car.lapTiming->laps = {lap};
        car.lapTiming->bestLap = lap;
    };
    DriverCar& slower = *registry.GetCar(1);
    DriverCar& fastest = *registry.GetCar(4);
    DriverCar& level = *registry.GetCar(6);  // As fast as the slower car, and behind it in the registry.
    giveBestLap(slower, 82.0f);
    giveBestLap(fastest, 80.5f);
    giveBestLap(level, 82.0f);
    // Filled with a value no case expects, to show that the sort rewrites the gaps of each car,
    // those without a time included.
    for (const auto& car : registry.GetCars()) car->lapTiming->gapToLeader = car->lapTiming->gapAhead = 9;

    std::vector<Ref<DriverCar>> order;
    SessionOrder::SortByBestLap(registry, order);

    ASSERT_EQ(Count(order), Count(registry.GetCars()));
    EXPECT_EQ(order[0], &fastest);
    // Equal times of 82.0 keep the order of the registry, where car 1 comes before car 6.
    EXPECT_EQ(order[1], &slower);
    EXPECT_EQ(order[2], &level);
    const auto gaps = [](const DriverCar& car) {
        return std::pair(car.lapTiming->gapToLeader, car.lapTiming->gapAhead);
    };
    EXPECT_EQ(gaps(fastest), std::pair(0.0f, 0.0f));
    // Measured from 80.5, a lap of 82.0 is 1.5 behind. The car level with it is also 1.5 from the
    // leader, but 0 from the car ahead.
    EXPECT_EQ(gaps(slower), std::pair(1.5f, 1.5f));
    EXPECT_EQ(gaps(level), std::pair(1.5f, 0.0f));
    for (std::size_t i = 3; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]->driver->lastName);
        EXPECT_EQ(gaps(*order[i]), std::pair(0.0f, 0.0f));
        // The car at index 3 follows one with a time, so comparing by team and name starts with
        // the next. The tuples compare the team first and the last name only within a team.
        if (i > 3) {
            const DriverCar& ahead = *order[i - 1];
            EXPECT_LE(std::tie(ahead.GetTeam().name, ahead.driver->lastName),
                      std::tie(order[i]->GetTeam().name, order[i]->driver->lastName));
        }
    }
}

TEST_F(SessionRules, BeforeTheLineTheRaceOrderIsTheGrid) {
    // A copy, since refreshing the standings rewrites the session's own list.
    const std::vector<Ref<DriverCar>> grid = Session().cars;
    Session().RefreshStandings();
    EXPECT_EQ(Session().cars, grid);
}

TEST_F(SessionRules, ACarIsLappedOnlyOnceTheLeaderHasRunAWholeLapMore) {
    DriverCar& leader = *Session().cars[0];
    DriverCar& chaser = *Session().cars[1];  // Just behind on the grid, so a little further back on its lap.
    EXPECT_EQ(SessionOrder::GetLapsBehind(chaser, leader), 0) << "before the line";
    // The chaser has five laps throughout. With the same number the leader is ahead by part of a
    // lap, which counts as 0; with one more it is just over a lap ahead, which counts as 1. A
    // leader with fewer laps gives 0 and not a negative number.
    for (const auto& [extraLaps, lapsBehind] : {std::pair{0, 0}, {1, 1}, {3, 3}, {-1, 0}}) {
        for (DriverCar* car : {&leader, &chaser}) car->lapTiming->started = true;
        leader.lapTiming->laps.assign(5 + extraLaps, std::make_shared<LapTimeRecord>());
        chaser.lapTiming->laps.assign(5, std::make_shared<LapTimeRecord>());
        EXPECT_EQ(SessionOrder::GetLapsBehind(chaser, leader), lapsBehind) << extraLaps;
    }
}

// Cars stop where they take the flag, a little way past the line, so two that have finished are the laps apart that
// they ran, as the race result has them, whichever stopped further along.
TEST_F(SessionRules, CarsThatHaveTakenTheFlagAreTheLapsApartThatTheyRan) {
    DriverCar& lapped = *Session().cars[0];  // Further along its lap than the car behind it on the grid.
    DriverCar& winner = *Session().cars[1];
    for (DriverCar* car : {&lapped, &winner}) car->lapTiming->started = car->lapTiming->finished = true;
    winner.lapTiming->laps.assign(6, std::make_shared<LapTimeRecord>());
    lapped.lapTiming->laps.assign(5, std::make_shared<LapTimeRecord>());
    // This makes the case a real test: measured by where the cars stand, six laps against five
    // would come to less than a whole lap and so to 0.
    ASSERT_GT(lapped.pathTracker->GetLapFraction(PathId::RacingLine),
              winner.pathTracker->GetLapFraction(PathId::RacingLine));
    EXPECT_EQ(SessionOrder::GetLapsBehind(lapped, winner), 1);
    EXPECT_EQ(SessionOrder::GetLapsBehind(winner, lapped), 0);
}

// A winner that has taken the flag stands at the line, however far it has driven on since: a car less than a lap
// behind it is on the lead lap.
TEST_F(SessionRules, ACarLessThanALapBehindAWinnerThatHasTakenTheFlagIsNotLapped) {
    DriverCar& winner = *Session().cars[0];  // Further along its lap than the car behind it on the grid.
    DriverCar& chaser = *Session().cars[1];
    for (DriverCar* car : {&winner, &chaser}) car->lapTiming->started = true;
    winner.lapTiming->finished = true;
    winner.lapTiming->laps.assign(6, std::make_shared<LapTimeRecord>());
    chaser.lapTiming->laps.assign(5, std::make_shared<LapTimeRecord>());
    // The reverse of the case before: measured by where the cars stand, the chaser would be a
    // little over a lap behind and count as lapped.
    ASSERT_GT(winner.pathTracker->GetLapFraction(PathId::RacingLine),
              chaser.pathTracker->GetLapFraction(PathId::RacingLine));
    EXPECT_EQ(SessionOrder::GetLapsBehind(chaser, winner), 0);
}

// In the pit lane a car is measured along the racing line beside it, as on the track: a stop does not put it a lap
// down while the leader crosses the line ahead of it.
TEST_F(SessionRules, ACarIsAsManyWholeLapsDownAsItIsBehindTheLeader) {
    // Each car is put so many laps and a share of a lap into the race.
    const auto put = [](DriverCar& car, int laps, float share) {
        car.lapTiming->laps.clear();
        for (int lap = 0; lap < laps; ++lap) car.lapTiming->laps.push_back(std::make_shared<LapTimeRecord>());
        car.lapTiming->started = true;
        const TrackPath& line = Session().GetTrackLayouts().GetCurrentLayout();
        car.PlaceAt(line.GetPoint(static_cast<int>(share * static_cast<float>(line.GetPointCount()))).position);
    };
    struct Case {
        int leaderLaps;
        float leaderShare;
        int laps;
        float share;
        int lapsDown;
    };
    const Case cases[] = {
        {3, 0.5f, 2, 0.25f, 1},                          // A lap and a quarter.
        {3, 0.5f, 1, 0.75f, 1},                          // A lap and three quarters.
        {3, 0.25f, 2, 0.5f, 0},                          // Three quarters of a lap.
        {4, 0.5f, 1, 0.25f, 3}, {2, 0.25f, 2, 0.5f, 0},  // Just ahead of a leader whose place is not yet sorted.
    };
    Session().totalLaps = 10;
    // Laps down are counted against the leader, so the player's first car is moved to the head of
    // the order. RelinkOrder has to follow any change made to the list by hand.
    std::erase(Session().cars, &Player(0));
    Session().cars.insert(Session().cars.begin(), &Player(0));
    Session().RelinkOrder();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leaderLaps << " laps and " << c.leaderShare << " against " << c.laps
                                        << " and " << c.share);
        put(Player(0), c.leaderLaps, c.leaderShare);
        put(Player(1), c.laps, c.share);
        // Whole laps are counted and the rest is dropped: 3.5 less 2.25 is 1.25 and gives 1, 4.5
        // less 1.25 is 3.25 and gives 3. A car ahead of the leader, 2.5 against 2.25, gives 0.
        Player(1).UpdateLapsDown();
        EXPECT_EQ(Player(1).lapsDown, c.lapsDown);
    }
}

TEST_F(SessionRules, ACarInThePitLaneIsNotCountedALapDown) {
    // The first car found in the pit lane that is counted a lap down while less than one lap behind.
    const auto miscounted = [&]() -> const DriverCar* {
        const DriverCar& leader = *Session().cars[0];
        for (const auto& car : Session().cars) {
            // Any path but the racing line counts as the pit lane here.
            const bool inPitLane = car->pathTracker->GetCurrentPathId() != PathId::RacingLine;
            // Progress is a share of the whole race, so it is multiplied by the number of laps
            // below: 0.05 of a race of 12 laps is 0.6 of a lap. The bound of 0.8 instead of 1
            // keeps cars close to a full lap behind out of the check.
            const float behind = leader.pathTracker->GetRaceProgress() - car->pathTracker->GetRaceProgress();
            if (inPitLane && car->lapTiming->GetLapCount() > 0 &&
                behind * static_cast<float>(Session().totalLaps) < 0.8f &&
                SessionOrder::GetLapsBehind(*car, leader) != 0)
                return car.Get();
        }
        return nullptr;
    };
    // Stops at the first miscount, so that the car is still in that state when it is looked up
    // again for the message.
    weekend->RunUntil([&] { return miscounted() != nullptr || Session().finished; }, 3600);
    const DriverCar* car = miscounted();
    // The message reads from the car, which works because GoogleTest evaluates it only when the
    // assertion fails, and then the pointer is not null.
    ASSERT_EQ(car, nullptr) << "on path " << static_cast<int>(car->pathTracker->GetCurrentPathId()) << " lap "
                            << car->lapTiming->GetLapCount() << " leader "
                            << Session().cars[0]->lapTiming->GetLapCount();
}

TEST_F(SessionRules, CostsScaleThePaceAndCannotStopACar) {
    CarTimeCosts& costs = *Player().timeCosts;
    // The pace as a share of the car's own base record, worked out anew at each call so that it
    // reflects the total just set.
    const auto pace = [&] {
        return costs.RecomputeAndGetOwnPace()[PerformanceKind::TopSpeed] / costs.baseRecord[PerformanceKind::TopSpeed];
    };
    costs.alwaysOn.total = -5;
    const float before = pace();
    // A ninth of the ideal lap makes the lap ten ninths as long and leaves nine tenths of the
    // pace, 0.1 below full pace. The negative total before must therefore count as no cost and not
    // make the car faster.
    costs.alwaysOn.total = costs.idealLapTime / 9;
    EXPECT_NEAR(pace(), before - 0.1f, 1e-4f);
    // However large the cost, the pace does not fall below 0.35 of the base, so a car always gets
    // round.
    costs.alwaysOn.total = 1e6f;
    EXPECT_NEAR(pace(), 0.35f, 1e-4f);
}

TEST_F(SessionRules, AFieldOfEqualDriversAndVeryShortLivedTyresGiveSoundSets) {
    RaceControl& control = Session().raceControl;
    // With the worst equal to the best, the range has no width to divide by; the answer is then
    // the middle, 0.5.
    control.worstDriverStats = control.bestDriverStats;
    EXPECT_EQ(control.GetAttributeWithinField(*Player().driver, DriverAttribute::Smoothness), 0.5f);

    // Tuning built from nothing, which TearDown replaces. Together with the offset of -1 it must
    // not give a tyre life below zero.
    DesignData::SetCurrent({});
    Player().runState->strategy.tyreLifeOffset = -1;
    EXPECT_EQ(Player().runState->strategy.CreateTyreSet(TyreOption::First)->GetLife(), 0);
}

TEST_F(SessionRules, APlayerWhoCannotReachTheFlagIsLockedIntoSavingFuel) {
    FuelTimeCost& fuel = Player().timeCosts->fuel;
    fuel.SetMode(FuelMode::Overtake);
    // Fuel for half of the laps, so that the car cannot reach the flag.
    fuel.SetFuelForLaps(fuel.maxLaps / 2, fuel.maxLaps);
    // Worked out twice to show that the lock and its message come once: the count below has to
    // stay at 1.
    Player().timeCosts->Recompute();
    Player().timeCosts->Recompute();
    // Asking for a stronger mode has no effect once the car is locked into saving.
    fuel.SetMode(FuelMode::Overtake);
    EXPECT_EQ(fuel.mode, FuelMode::Low);
    ASSERT_EQ(Session().messageBoard.GetCountForCar(Player()), 1);
    EXPECT_EQ(Session().messageBoard.PeekForCar(Player())->iconKind, RadioIcon::Fuel);
}

TEST_F(SessionRules, ADriverLowOnFuelAsksForTheFuelRigOnlyWhereTheRulesAllowRefuelling) {
    const std::tuple<int, RadioCategory, RacePopupStyle> cases[] = {
        {0, RadioCategory::FuelShort, RacePopupStyle::EngineMode},
        {kRefuellingTier, RadioCategory::FuelForOneLap, RacePopupStyle::Refuel},
    };
    for (const auto& [tier, category, popup] : cases) {
        Start({.tier = tier});
        // One lap of fuel with the whole race to go makes the car short on either tier, so the
        // difference in the call comes from the rules.
        Player().timeCosts->fuel.SetFuelForLaps(1, Session().totalLaps);
        Session().messageBoard.Update();
        ASSERT_EQ(Session().messageBoard.GetGeneralCount(), 1) << tier;
        // Held by value, as taking the call off the queue removes it there. The count checked just
        // before makes sure there is one to take.
        const RaceMessage call = *Session().messageBoard.DequeueGeneral();
        EXPECT_EQ(call.popupStyle, popup) << tier;
        std::vector<std::string> wordings;
        // The call was written about this driver, so the wordings to compare it with need the same
        // subject.
        TextArgs::subject = Player().driver;
        for (const TextTemplate& text : MessageTemplateTable::Get().GetTemplates(static_cast<std::uint32_t>(category)))
            wordings.push_back(text.GetText());
        EXPECT_THAT(call.text, testing::AnyOfArray(wordings)) << tier;
    }
}

// A stop called once the leader has taken the flag is dropped at once, so a car on its last lap asks for none.
TEST_F(SessionRules, AfterTheFlagNoDriverAsksForAStopAndNoneCanBePlanned) {
    constexpr int kSteadyRain = 3;
    // The causes look up the player's car when they are called, after Start has built the race of
    // their case.
    const std::tuple<const char*, int, std::function<void()>> cases[] = {
        {"fuel short", 0, [] { Player().timeCosts->fuel.SetFuelForLaps(1, Session().totalLaps); }},
        {"tank dry", kRefuellingTier, [] { Player().timeCosts->fuel.SetFuelForLaps(0, Session().totalLaps); }},
        {"rain", 0, [] { Session().weather->SetPattern(kSteadyRain); }},
        {"worn car", 0, [] { Player().timeCosts->carCondition.condition = 0.19f; }},
    };
    for (const auto& [trouble, tier, cause] : cases) {
        Start({.tier = tier});
        cause();
        // A stop could still be planned before the flag, so the refusal below comes from the flag
        // and not from the trouble itself.
        ASSERT_TRUE(PitOrders::CanPlanStop(Player())) << trouble;
        Session().BeginFinish();
        // The session is finishing but this car still has its last lap to run, which is the
        // situation the rule is about.
        ASSERT_FALSE(Player().lapTiming->finished);
        EXPECT_FALSE(PitOrders::CanPlanStop(Player())) << trouble << ": the row's pit button would plan a stop in vain";
        // Long enough for silence to mean something: in the other tests these troubles bring their
        // call within this time.
        Repeat(35, [] { Session().messageBoard.Update(); });
        EXPECT_EQ(Session().messageBoard.GetGeneralCount(), 0) << trouble;
        EXPECT_EQ(Session().messageBoard.GetCountForCar(Player()), 0) << trouble;
    }
}

TEST_F(SessionRules, AStopCarriesOutItsPlanAndRefuelsOnlyWhereTheRulesAllow) {
    for (const int tier : {0, kRefuellingTier}) {
        Start({.tier = tier});
        CarPitState& pit = *Player().pitState;
        CarTimeCosts& costs = *Player().timeCosts;
        const SetupSettings& times = DesignData::GetForGameLength().CarPerformance.Setup;
        costs.fuel.SetMode(FuelMode::Medium);
        // The amount left in the tank is what the ten laps asked for below are measured against.
        costs.fuel.SetFuelForLaps(2);
        costs.carCondition.condition = 0.05f;
        // The time of a stop with an empty plan is the base to which the planned jobs are added
        // below.
        pit.ResetPlan();
        const float emptyStop = pit.ComputeStopDuration(false);

        pit.SetPlannedTyreSet(Player().runState->strategy.CreateTyreSet(TyreOption::Wets));
        pit.RequestFuel(10);
        pit.repairRequested = true;
        // Ten laps asked for, two in the tank: eight are charged, though where refuelling is banned none goes in.
        const float fuelTime = 8 * times.PitstopTimeCostPerLapOfFuel;
        EXPECT_FLOAT_EQ(pit.ComputeStopDuration(false),
                        emptyStop + times.PitstopTyreChangeTimeCost + times.PitstopRepairCarTimeCost + fuelTime);

        pit.BeginStop();
        // Repeat takes the duration by value before the first step, so updates that change the
        // stop do not alter the number of steps.
        Repeat(pit.stopDuration + 0.1f, [&] { pit.Update(); });
        EXPECT_FALSE(pit.IsStopUnderWay());
        EXPECT_EQ(pit.GetTyres().compound, TyreCompoundType::Wets);
        // Where refuelling is banned, the tank still holds the two laps it came in with, though
        // the stop took the time for eight more.
        EXPECT_EQ(costs.fuel.GetLapsOfFuel(), tier == kRefuellingTier ? 10 : 2);
        EXPECT_GT(costs.carCondition.condition, 0.3f);
    }
}

TEST_F(SessionRules, AStopWithNothingToDoTakesTheCrewsTimeAndTheirLuck) {
    // A copy of the tuning with the random part of the stop time set to zero for each game length,
    // so the times below can be compared exactly whichever length is in use.
    DesignData tuning = DesignData::Current();
    for (GameLengthSettings* length : {&tuning.ShortGameLength, &tuning.MediumGameLength, &tuning.LongGameLength}) {
        length->CarPerformance.Setup.PitstopVariationMin = length->CarPerformance.Setup.PitstopVariationMax = 0;
    }
    // Has to come before the settings are looked up below, or they would be read from the tuning
    // with the random part still in it.
    DesignData::SetCurrent(tuning);
    const SetupSettings& times = DesignData::GetForGameLength().CarPerformance.Setup;
    CarPitState& pit = *Player().pitState;
    pit.ResetPlan();
    // Planning the wing level already fitted is not a change and must cost no time.
    pit.plannedAeroSetting = pit.aeroSetting;
    EXPECT_FLOAT_EQ(pit.ComputeStopDuration(true), times.BasePitstopTimeCost) << "the fitted set-up is no change";

    Player().teamCar->UnlockAll();
    pit.SetPlannedTyreSet(Player().runState->strategy.CreateTyreSet(TyreOption::Wets));
    // The remainder keeps the level within 0 to 4, with 4 going to 0, and it always differs from
    // the one fitted.
    pit.plannedAeroSetting = (pit.aeroSetting + 1) % 5;
    pit.BeginStop();
    // Just the two jobs add up here; BasePitstopTimeCost is not part of the duration that
    // BeginStop sets.
    EXPECT_FLOAT_EQ(pit.stopDuration, times.PitstopTyreChangeTimeCost + times.AeroChangesTimeCost);
    pit.ResetPlan();
    // With an empty plan and no variation the stop lasts no time, so it is over at once, while the
    // car still gets its InService status.
    pit.BeginStop();
    EXPECT_FALSE(pit.IsStopUnderWay()) << "fast crews with nothing to do are done at once";
    EXPECT_EQ(Player().runState->GetStatus(), RunStatus::InService);
}

TEST(SetupSettings, ASavedSetUpOutsideTheGearingsAndWingLevelsIsRefused) {
    // Each setting picks one of the pit wall's options and texts: three gearings and five wing levels.
    const auto refuses = [](auto saved, std::string_view key, int value) {
        std::string json = Archive::Write(saved);
        // The opening quote belongs to the search, so that a key is matched from its start and not
        // as the tail of a longer one.
        const std::string field = "\"" + std::string(key) + "\":";
        // The position where the value starts. The key has to be in the archive, as the result of
        // the search is not checked.
        const std::size_t at = json.find(field) + field.size();
        // Replaces all up to the next comma or closing brace, so a value of any length is
        // exchanged whole.
        json.replace(at, json.find_first_of(",}", at) - at, std::to_string(value));
        try {
            Archive::Read(json, saved);
        } catch (const ArchiveError&) {
            return true;
        }
        return false;
    };
    for (const int gearing : {-1, 3}) {
        EXPECT_TRUE(refuses(CarPitState{}, "gearSetting", gearing)) << gearing;
        EXPECT_TRUE(refuses(CarPitState{}, "plannedGearSetting", gearing)) << gearing;
        EXPECT_TRUE(refuses(SetupRunRecord{}, "gearSetting", gearing)) << gearing;
    }
    for (const int wing : {-1, 5}) {
        EXPECT_TRUE(refuses(CarPitState{}, "aeroSetting", wing)) << wing;
        EXPECT_TRUE(refuses(CarPitState{}, "plannedAeroSetting", wing)) << wing;
        EXPECT_TRUE(refuses(SetupRunRecord{}, "aeroSetting", wing)) << wing;
    }
    // The ends of the ranges are accepted. This also shows that the exchange itself leaves an
    // archive that can be read, so the refusals above come from the values.
    EXPECT_FALSE(refuses(CarPitState{}, "plannedAeroSetting", 4));
    EXPECT_FALSE(refuses(SetupRunRecord{}, "gearSetting", 0));
}

TEST_F(SessionRules, StrategistsStopForWornTyresAndFollowTheWeather) {
    constexpr int kSteadyRain = 3;
    PitStrategy& strategy = Rival().runState->strategy;
    TyreSet& slicks = Rival().pitState->GetTyres();
    // On a dry track with fresh slicks there is no reason to stop, and the largest int stands for
    // no change of weather to prepare for.
    EXPECT_FALSE(strategy.ShouldPit(true));
    EXPECT_EQ(strategy.GetLapsBeforeWeatherChange(slicks), std::numeric_limits<int>::max());
    slicks.SetCondition(0.15f);
    EXPECT_TRUE(strategy.ShouldPit(false));
    // ShouldPit also records why it wants the stop, so the reason has to be read after the call.
    EXPECT_EQ(strategy.pitReason, PitReason::TyreWear);

    Session().weather->SetPattern(kSteadyRain);
    EXPECT_TRUE(strategy.WeatherRequiresChange(slicks, true));
    const auto chosen = strategy.ChooseTyreSet();
    EXPECT_EQ(chosen->compound, TyreCompoundType::Inters);
    // The set chosen must suit the weather it was chosen for, or the car would be called in again
    // right after its stop.
    EXPECT_FALSE(strategy.WeatherRequiresChange(*chosen, true));

    // Both of the player's cars need other tyres. One advice comes up on the general queue, while
    // the second car's call waits on the queue of that car.
    Repeat(70, [] { Session().messageBoard.Update(); });
    EXPECT_EQ(Session().messageBoard.GetGeneralCount(), 1);
    EXPECT_EQ(Session().messageBoard.DequeueGeneral()->popupStyle, RacePopupStyle::TyreAdvice);
    EXPECT_EQ(Session().messageBoard.GetCountForCar(Player(1)), 1);
}

TEST_F(SessionRules, ANewTyreAdviceTakesThePlaceOfOneStillWaiting) {
    constexpr int kSteadyRain = 3;
    RaceMessageBoard& board = Session().messageBoard;
    // An advice that the rain set below will contradict, left waiting together with a call that
    // has nothing to do with tyres.
    board.QueueForCar(RaceMessage::Create(Player(), RadioCategory::ChangeToSlicksFromInters, RadioIcon::Weather,
                                          RacePopupStyle::TyreAdvice));
    board.QueueForCar(RaceMessage::Create(Player(), RadioCategory::RanWide));
    Session().weather->SetPattern(kSteadyRain);
    Repeat(35, [&] { board.Update(); });
    ASSERT_EQ(board.GetGeneralCount(), 1);
    EXPECT_EQ(board.DequeueGeneral()->car.Get(), &Player());
    ASSERT_EQ(board.GetCountForCar(Player()), 1) << "no call for slicks is left waiting behind the call for treads";
    // The icon tells the two calls apart: the advice was queued with the weather icon, the other
    // without one.
    EXPECT_EQ(board.PeekForCar(Player())->iconKind, RadioIcon::General) << "other calls wait on";
}

TEST_F(SessionRules, ADriverOnTreadedTyresSpeaksOfADryingTrackOnlyWhereItHasBeenWet) {
    constexpr int kSteadyRain = 3;
    // Wordings are picked in turn or at random, so one pick proves little. Forty let each wording
    // of the short lists come up.
    constexpr int kPicks = 40;
    const struct {
        TyreOption fitted;
        RadioCategory call;
        // Indices into the template list of the call, so they have to follow any change to the
        // order of those templates.
        std::vector<int> ofWaterGone;  // The wordings that tell of a track that was wet.
    } cases[] = {
        {TyreOption::Intermediates, RadioCategory::ChangeToSlicksFromInters, {0, 2}},
        {TyreOption::Wets, RadioCategory::ChangeToSlicksFromWets, {1}},
    };
    for (const auto& c : cases) {
        Start({});
        const std::span<const TextTemplate> all =
            MessageTemplateTable::Get().GetTemplates(static_cast<std::uint32_t>(c.call));
        std::vector<std::string> drying;
        for (const int index : c.ofWaterGone) drying.push_back(all[index].GetText());
        const auto heard = [&] {
            std::vector<std::string> texts;
            for (int i = 0; i < kPicks; ++i) texts.push_back(MessageTemplateTable::PickText(c.call, Player().driver));
            return texts;
        };

        // The tyres are exchanged directly and not by a stop, so the car is on treaded tyres from
        // one step to the next.
        Player().pitState->current = Player().runState->strategy.CreateTyreSet(c.fitted);
        Repeat(31, [] { Session().messageBoard.Update(); });
        ASSERT_EQ(Session().messageBoard.GetGeneralCount(), 1) << "treaded tyres on a dry track are worth a call";
        const RaceMessage call = *Session().messageBoard.DequeueGeneral();
        EXPECT_EQ(call.popupStyle, RacePopupStyle::TyreAdvice);
        EXPECT_THAT(call.text, Not(testing::AnyOfArray(drying)));
        EXPECT_THAT(heard(), testing::Each(Not(testing::AnyOfArray(drying))))
            << "nothing has dried on a track that was never wet";

        Session().weather->SetPattern(kSteadyRain);
        // Setting the rain is enough, without a further step, for the wordings about a drying
        // track to be allowed. Each of them has to turn up among the picks.
        EXPECT_THAT(heard(), testing::IsSupersetOf(drying));
    }
}

TEST_F(SessionRules, TheOfferOfAStopUnderTheSafetyCarGoesToACarOutOnTheTrack) {
    // The first car is taken out of the running, so the offer has to pass over it and go to the
    // second.
    Player(0).sessionStateMachine->ChangeStateById(CarSessionStateId::PitLane);
    Session().raceControl.incidentControl.DeploySafetyCar();
    ASSERT_EQ(Session().state, SessionState::SafetyCar);
    Repeat(6, [] { Session().messageBoard.Update(); });
    ASSERT_EQ(Session().messageBoard.GetGeneralCount(), 1);
    const RaceMessage offer = *Session().messageBoard.DequeueGeneral();
    EXPECT_EQ(offer.popupStyle, RacePopupStyle::Neutralisation);
    EXPECT_EQ(offer.car.Get(), &Player(1)) << "the car in the pit lane is stopping already";
}

TEST_F(SessionRules, AFailingCarIsHeardFromOnceBeforeAndOnceAfterItBreaks) {
    RaceMessageBoard& board = Session().messageBoard;
    CarConditionTimeCost& wear = Player().timeCosts->carCondition;
    // Low enough for the driver to ask for a repair, but not yet for the car to break.
    wear.condition = 0.19f;
    Repeat(1, [&] { board.Update(); });
    EXPECT_EQ(board.GetCountForCar(Player()), 1);

    // Takes nearly all that is left, and breaks the car. The waiting call has to go at that
    // moment: no update runs before the count is checked.
    wear.ApplyWear(0.185f);
    EXPECT_TRUE(Player().drivingStateMachine->IsInDamagedState());
    EXPECT_EQ(board.GetCountForCar(Player()), 0) << "a call for a repair is past answering once the car has broken";
    weekend->SaveAndReload();
    // After loading, the board is looked up again, as the reference above belongs to the old
    // session. The failure is then reported once, on the general queue and not on the car's own.
    Repeat(1, [] { Session().messageBoard.Update(); });
    EXPECT_EQ(Session().messageBoard.GetCountForCar(Player()), 0);
    ASSERT_EQ(Session().messageBoard.GetGeneralCount(), 1);
    EXPECT_EQ(Session().messageBoard.DequeueGeneral()->popupStyle, RacePopupStyle::CarFailure);
}

TEST_F(SessionRules, ACarThatCrashesDropsTheCallsStillWaitingForIt) {
    RaceMessageBoard& board = Session().messageBoard;
    // Both cars are given the same trouble, so that the crash of one can be seen to clear its own
    // calls and leave the other's alone.
    Player(0).timeCosts->carCondition.condition = 0.19f;
    Player(1).timeCosts->carCondition.condition = 0.19f;
    Repeat(1, [&] { board.Update(); });
    ASSERT_EQ(board.GetCountForCar(Player(0)), 1);

    // The switch itself drops the calls, with no update in between.
    Player(0).drivingStateMachine->SwitchTo(DrivingStateId::Crash);
    EXPECT_EQ(board.GetCountForCar(Player(0)), 0);
    EXPECT_EQ(board.GetCountForCar(Player(1)), 1) << "the team-mate still runs";
}

TEST_F(SessionRules, TheFieldsPaceRangeDependsOnlyOnTheTrackAndTheSeries) {
    // A weekend of another series on the same track leaves the range of this one as it was.
    const TrackLayouts& layouts = Session().GetTrackLayouts();
    CarTimeCost::ComputeRange(2, layouts);
    // Copied by value, because the range is kept in one shared place that the next two calls write
    // over.
    const CarStatBlock weakest = CarTimeCost::GetWeakest();
    CarTimeCost::ComputeRange(0, layouts);
    CarTimeCost::ComputeRange(2, layouts);
    EXPECT_EQ(CarTimeCost::GetWeakest(), weakest);
    // Guards against an empty range, which would also come out the same both times.
    EXPECT_LT(weakest[PerformanceKind::TopSpeed], CarTimeCost::GetReference()[PerformanceKind::TopSpeed]);
}

TEST_F(SessionRules, TheLapReportSpansTheFieldInHoursMinutesAndSeconds) {
    const std::optional<std::string> report = LapTimeEstimator::BuildLapTimeReport();
    ASSERT_TRUE(report);
    // The parts are not padded with zeros, and all three times have to lie between one and two
    // minutes.
    EXPECT_THAT(*report, testing::MatchesRegex("Fastest 0:1:[0-9]+, mean 0:1:[0-9]+, slowest 0:1:[0-9]+"));
}

TEST_F(SessionRules, TheBannerKeepsTheMostImportantEventWaiting) {
    RaceMessageList list;
    // At the slowest speed one step of the list is one frame, so the times below can be read as
    // seconds.
    Game::Current().clock->SetSpeed(0);
    // A blue flag shown to a rival is not taken into the list at all.
    list.Add(RaceMessageKind::BlueFlag, Rival());
    EXPECT_FALSE(list.HasCurrent());

    list.Add(RaceMessageKind::NewLap);
    list.Add(RaceMessageKind::RanWide, Player());
    // Comes between two lesser events of the player, so it has to win over one that was waiting
    // already and hold its place against one that comes later.
    list.Add(RaceMessageKind::Crash, Rival());
    list.Add(RaceMessageKind::Spin, Player());
    Repeat(4.9f, [&] { list.Update(); });
    EXPECT_EQ(list.current->kind, RaceMessageKind::NewLap);
    Repeat(0.2f, [&] { list.Update(); });
    EXPECT_EQ(list.current->kind, RaceMessageKind::Crash);
    EXPECT_THAT(list.current->Render(), HasSubstr(Rival().driver->lastName));
    // Once the crash has had its time nothing follows: the lesser events were dropped and not
    // lined up behind it.
    Repeat(9.1f, [&] { list.Update(); });
    EXPECT_FALSE(list.HasCurrent());
}

TEST_F(SessionRules, AWaitingBannerComesOnShowOnlyWhileWhatItSaysStillHolds) {
    // Moves the car to the back and leaves the others in their order, then relinks so that places
    // and neighbours match the list.
    const auto passedByAll = [](DriverCar& car) {
        std::ranges::stable_partition(Session().cars, [&](const DriverCar* other) { return other != &car; });
        Session().RelinkOrder();
    };
    const auto retire = [](DriverCar& car) { car.drivingStateMachine->SwitchTo(DrivingStateId::Stopped); };
    const auto enterPits = [](DriverCar& car) { car.pathTracker->SelectPath(PathId::PitEntry); };
    const auto underBlueFlags = [](DriverCar& car) { car.drivingStateMachine->SwitchTo(DrivingStateId::BlueFlag); };
    using enum RaceMessageKind;
    struct Case {
        const char* meanwhile;
        RaceMessageKind kind;
        std::function<void(DriverCar&)> change;
        bool shown;
    };
    // Banners that name a place fall when the place has changed or the car has retired, and those
    // about a condition, such as the pit lane or blue flags, fall when it has ended. A spin stays
    // true whatever happens afterwards.
    const Case cases[] = {
        {"nothing", PlacesLost, [](DriverCar&) {}, true},
        {"passed by every car", PlacesLost, passedByAll, false},
        {"passed by every car", Rejoined, passedByAll, false},
        {"passed by every car", Spin, passedByAll, true},
        {"retired in its place", Rejoined, retire, false},
        {"still in the pit lane", EnteredPits, enterPits, true},
        {"back out on the track", EnteredPits, [](DriverCar&) {}, false},
        {"retired in the pit lane", EnteredPits, [&](DriverCar& car) { enterPits(car), retire(car); }, false},
        {"still under blue flags", BlueFlag, underBlueFlags, true},
        {"blue flags withdrawn", BlueFlag, [](DriverCar&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToInt(c.kind) << " after " << c.meanwhile);
        Start({});
        RaceMessageList list;
        Game::Current().clock->SetSpeed(0);
        // Goes on show first, so that the banner under test has to wait while the change happens.
        list.Add(NewLap);
        list.Add(c.kind, Player(), 1, 80.0f);
        c.change(Player());
        // Just past the five seconds after which the first banner gives way to a waiting one.
        Repeat(5.1f, [&] { list.Update(); });
        // HasCurrent is asked first because a banner that no longer holds leaves nothing on show
        // to compare.
        EXPECT_EQ(list.HasCurrent() && list.current->kind == c.kind, c.shown);
    }
}

TEST_F(SessionRules, AStaleWaitingBannerGivesWayToTheCarsNewPlace) {
    RaceMessageList list;
    Game::Current().clock->SetSpeed(0);
    list.Add(RaceMessageKind::NewLap);
    // Waits behind the first banner with the place the car holds at this moment, which the
    // reordering below makes out of date.
    list.Add(RaceMessageKind::Rejoined, Player());

    // Passed by every other car while the banner waits.
    std::vector<Ref<DriverCar>>& order = Session().cars;
    std::ranges::stable_partition(order, [](const DriverCar* car) { return car != &Player(); });
    Session().RelinkOrder();
    list.Add(RaceMessageKind::PlacesLost, Player());
    // Read after relinking, so it is the place at the back of the field.
    const std::string placeNow = GameUtility::GetOrdinalText(Player().GetPosition());

    Repeat(5.1f, [&] { list.Update(); });
    ASSERT_EQ(list.current->kind, RaceMessageKind::PlacesLost);
    // The space in front keeps a place from being found at the end of a larger one, such as 4th in
    // 14th.
    EXPECT_THAT(list.current->Render(), HasSubstr(" " + placeNow));

    // One saved without its place names the place the car holds now, and is never taken as stale.
    RaceMessageListEntry saved = *list.current;
    // A place of 0 stands for none saved.
    saved.place = 0;
    EXPECT_TRUE(saved.StillHolds());
    EXPECT_THAT(saved.Render(), HasSubstr(" " + placeNow));
}

// The place against which the screens show a car's gains and losses.
TEST_F(SessionRules, ACarsReferencePlaceMovesAtMostOnceAMinuteToThePlaceItHeldBefore) {
    DriverCar& car = Player();
    // Puts the car at a place counted from 1, so place 5 is index 4. It is taken out first, or it
    // would stand in the list twice and shift the others.
    const auto hold = [&](int place, float seconds) {
        std::vector<Ref<DriverCar>>& order = Session().cars;
        std::erase(order, &car);
        order.insert(order.begin() + place - 1, &car);
        Repeat(seconds, [&] {
            car.Update();
            Session().RelinkOrder();
        });
        return car.GetReferencePosition();
    };
    hold(5, 61);
    EXPECT_EQ(car.GetReferencePosition(), 5) << "caught up with a place held for a minute";
    // The car runs third against a reference of fifth, which counts as places gained.
    EXPECT_EQ(hold(3, 30), 5);
    EXPECT_TRUE(car.HasGainedPlaces());
    // The 30 seconds before and these 20 make about 50 since the reference last moved; the next 15
    // take it past the minute.
    EXPECT_EQ(hold(6, 20), 5) << "not yet a minute since it last moved";
    EXPECT_EQ(hold(6, 15), 6);
}

TEST_F(SessionRules, ACarsNewPlaceIsAnnouncedOnceItHasHeldForFiveSeconds) {
    // The order is relinked at every step; a step here is a frame at the slowest game speed.
    const auto hold = [](int place, float seconds) {
        std::vector<Ref<DriverCar>>& order = Session().cars;
        std::erase(order, &Player());
        order.insert(order.begin() + place - 1, &Player());
        // The session measures how long a place has held by counting these calls, so each one
        // stands for a step of the race.
        Repeat(seconds, [] { Session().RelinkOrder(); });
    };
    struct Case {
        std::vector<std::pair<int, float>> places;  // Each held for so many seconds, after the first.
        std::optional<RaceMessageKind> announced;
    };
    using enum RaceMessageKind;
    // The time starts again with each new place, so a car that goes from 5 to 4 and then to 3 is
    // announced once, for 3. One that is back at 5 has nothing to announce, however long it stays
    // there.
    const Case cases[] = {
        {{{5, 0}, {3, 5.1f}}, PlacesGained},          // Held long enough.
        {{{2, 0}, {1, 5.1f}}, NewLeader},             // Into the lead.
        {{{3, 0}, {6, 5.1f}}, PlacesLost},            // Dropped back.
        {{{5, 0}, {3, 4.9f}}, std::nullopt},          // Not held long enough yet.
        {{{5, 0}, {4, 3}, {3, 5.1f}}, PlacesGained},  // Once, for both places.
        {{{5, 0}, {4, 3}, {5, 5.1f}}, std::nullopt},  // Back where it was.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.places.front().first << " to " << c.places.back().first);
        Start({});
        Game::Current().clock->SetSpeed(0);
        // The team-mate stays out of the way at the back.
        std::erase(Session().cars, &Player(1));
        Session().cars.push_back(&Player(1));
        // Held long enough for the starting place to become the known one. Whatever that announces
        // is cleared before the case begins.
        hold(c.places.front().first, 6);
        RaceMessageList& list = Session().messageList;
        list.Clear();
        // The first place has been held already, so its seconds in the table are not used.
        for (const auto& [place, seconds] : c.places | std::views::drop(1)) hold(place, seconds);

        ASSERT_EQ(list.HasCurrent(), c.announced.has_value());
        if (!c.announced) continue;
        EXPECT_EQ(list.current->kind, *c.announced);
        EXPECT_EQ(list.current->driver, Player().driver);
        EXPECT_EQ(list.current->place, c.places.back().first);
        if (*c.announced != PlacesLost) {
            // Checked for gains alone, where the other driver is the one now right behind the
            // player's car.
            EXPECT_EQ(list.current->otherDriver, Player().carBehind->driver) << "the car just passed";
        }
    }
}

TEST_F(SessionRules, EveryBannerAndRadioCallHasItsWords) {
    // The words are tested on a car with a lap on record; if none is completed in 300 seconds the
    // test ends here.
    ASSERT_TRUE(weekend->RunUntil([] { return Player().lapTiming->HasLaps(); }, 300));
    const auto expectWords = [&](std::span<const TextTemplate> texts) {
        EXPECT_THAT(texts, Not(IsEmpty()));
        for (const TextTemplate& text : texts) {
            // Both arguments are filled, as a text may speak of one driver or of two.
            TextArgs::subject = TextArgs::secondSubject = Player().driver;
            EXPECT_TRUE(Localisation::HasKey(text.textKey)) << text.textKey;
            // A brace left in the text would be a placeholder that nothing was put into.
            EXPECT_THAT(text.GetText(), Not(HasSubstr("}")));
        }
    };
    // None closes the list of kinds, so a kind placed before it is covered here without a change.
    for (int kind = 0; kind < ToInt(RaceMessageKind::None); ++kind) {
        expectWords(
            KeyedContentTable::Get().GetTemplates(KeyedContentTable::GetContentIdOfKind(RaceMessageKind{kind})));
    }
    using enum RadioCategory;
    // Listed by hand, so a category that should be checked has to be added here.
    for (const RadioCategory category :
         {ConditionLow, CarFailed, TeamOrderGiven, TeamOrderLifted, RivalHitMe, HitRival, HitTeammate, TeammateHitMe}) {
        expectWords(MessageTemplateTable::Get().GetTemplates(static_cast<std::uint32_t>(category)));
    }
}

TEST_F(SessionRules, PickingGoesRoundAListAndCopesWithAnEmptyOne) {
    constexpr EventCondition kConditions[] = {{ConditionType::SessionType, ConditionOperator::Equal, 0}};
    ConditionalTextTable table(kConditions);
    // The first text has no condition and the other two ask for a session type of 0, which the
    // race running here is not. Going round the list, each pick has to skip both and come back to
    // the first.
    table.Add(1, {{"fits"}, {"qualifying", SubjectKind::None, {0}}, {"qualifying", SubjectKind::None, {0}}});
    table.Add(2, {});
    for (int i = 0; i < 10; ++i) EXPECT_EQ(table.Pick(1, nullptr)->textKey, "fits");
    // A key with an empty list and a key that was never added both give null, so a caller has to
    // check the result.
    EXPECT_EQ(table.Pick(2, nullptr), nullptr);
    EXPECT_EQ(table.Pick(3, nullptr), nullptr);
}

}  // namespace

}  // namespace undercut
