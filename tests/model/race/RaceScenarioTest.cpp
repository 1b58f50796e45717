/*
 * Plays whole sessions with a headless weekend and checks what comes of them: pit stops,
 * penalties, safety cars, crashes, saved games, tyre estimates and steering. A test opens a
 * weekend or starts a short race, changes cars, weather or race control directly, runs until a
 * condition holds and then reads the cars or the report. The fixture looks up session and cars
 * afresh on each call, because reopening or reloading replaces them. After each test the captured
 * log and the faults of the last weekend must be empty.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Archive.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "model/game/Game.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/RaceControlRecordList.h"
#include "model/race/cars/SafetyCar.h"
#include "model/race/costs/CarTimeCost.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/RaceMessage.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/pit/SetupRunHistory.h"
#include "model/race/session/RaceSession.h"
#include "model/race/steering/CarRaceState.h"
#include "model/race/steering/LateralProfile.h"
#include "model/race/steering/SteeringParts.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/tyres/TyreSet.h"
#include "model/race/tyres/TyreTimeCost.h"
#include "model/race/weather/SessionWeather.h"
#include "model/race/weather/WeatherPattern.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/calendar/ResultsHistory.h"
#include "support/base/LogCapture.h"
#include "support/model/Career.h"
#include "support/model/HeadlessWeekend.h"
#include "support/model/PlayerPitWall.h"

namespace undercut {

namespace {

// Compares the water on the track at time 0 alone. The strict comparison keeps the lowest index
// among equally wet patterns, and index 0 is the answer when no other is wetter.
int FindWettestPattern() {
    const WeatherPatternLibrary& library = WeatherPatternLibrary::Get();
    int wettest = 0;
    for (int index = 1; index < library.GetCount(); ++index) {
        if (library.GetPattern(index)->GetTrackWater(0) > library.GetPattern(wettest)->GetTrackWater(0))
            wettest = index;
    }
    return wettest;
}

/// A weekend in which nothing happens to any car unless the test makes it happen.
class RaceScenario : public testing::Test {
protected:
    // A weekend must be open by now. The log spans the whole test, but the faults are those of the
    // last weekend opened, so tests that open several in a loop check faults in the loop as well.
    void TearDown() override {
        EXPECT_THAT(log.errors, testing::IsEmpty());
        EXPECT_THAT(weekend->GetFaults(), testing::IsEmpty());
    }

    // Ends the weekend before and builds a new one. Cars and sessions taken from the old one must
    // not be used afterwards; call the lookups below again.
    void Open(const WeekendOptions& options = {}) {
        weekend.reset();
        weekend.emplace(options);
        weekend->ordersPlayerCars = false;
    }
    void StartRace(int laps, const WeekendOptions& options = {}) {
        Open(options);
        weekend->StartRace();
        // Both the race length and the incidents are overwritten after the start. Emptying the
        // slots keeps chance incidents out, so a test that wants a crash has to fill them after
        // this call.
        Session().totalLaps = laps;
        Session().raceControl.incidentControl.incidentSlots = {};
    }
    // A fatal assertion in a helper leaves the helper and not the test, so after a run that hits
    // the limit of 900 the test body goes on and its later checks fail too.
    void RunUntil(const std::function<bool()>& done) { ASSERT_TRUE(weekend->RunUntil(done, 900)); }
    // Watches the first seat only; the second car may be on another lap.
    void RunLaps(int laps) {
        RunUntil([&] { return Player().lapTiming->GetLapCount() >= laps; });
    }

    static void ParkRivals() {
        // Both flags get the same value: true for the player's two cars, false for the rest, which
        // then neither run nor stand in anyone's way.
        for (DriverCar* car : Session().cars) car->active = car->inTraffic = car->IsPlayerCar();
    }

    static RaceSession& Session() { return RaceSession::Current(); }
    static DriverCar& Player(int seat = 0) { return *Game::Current().raceCars->GetPlayerCar(seat); }
    /// Runs a race through, then again with `reload` set, and expects every car to end it at the same time.
    static void ExpectItEndsAsUnbroken(const std::function<void(bool reload)>& race) {
        // Copies ids and times out, since the second race replaces the cars of the first. The
        // pairs follow the session's car list, so a change in the order shows up as well as a
        // change in a time, and the times must match to the last bit.
        const auto finishingTimes = [] {
            std::vector<std::pair<int, float>> times;
            for (const DriverCar* car : Session().cars) times.emplace_back(car->id, car->lapTiming->sessionTime);
            return times;
        };
        race(false);
        const auto unbroken = finishingTimes();
        race(true);
        EXPECT_EQ(finishingTimes(), unbroken);
    }
    static int PointsPerLap() { return Session().GetTrackLayouts().GetCurrentLayout().GetPointCount(); }

    // Declared before the weekend, so that it outlives it and captures across every weekend that a
    // test opens.
    LogCapture log;
    std::optional<HeadlessWeekend> weekend;
};

TEST_F(RaceScenario, ThePlayersCarRunsOnlyWhenSentOutAndComesBackByItself) {
    Open();
    weekend->StartTimedSession();
    PlayerPitWall::SendOut(Player(0));
    // The session is still under way here, so the checks below see a car that has come in without
    // being called.
    RunUntil([] { return Session().timeLeft < 480; });

    // The second seat was never sent out, so it must be the one car without a lap.
    for (const DriverCar* car : Session().cars) EXPECT_EQ(car->lapTiming->HasLaps(), car != &Player(1)) << car->name;
    EXPECT_EQ(Player(1).GetPosition(), 20);
    EXPECT_EQ(Player(0).lapTiming->GetLapCount(), 1);
    EXPECT_TRUE(Player(0).sessionStateMachine->IsState(CarSessionStateId::Idle));
}

TEST_F(RaceScenario, ARunThatHasJustBeenPreparedCannotBeStartedOverBeforeTheCarLeaves) {
    Open();
    weekend->StartTimedSession();
    DriverCar& car = Player(0);
    PlayerPitWall::SendOut(car);
    // The preparation is over, but the car has not yet left its idle state. A new order in that
    // gap would start the run over.
    RunUntil([&] { return !car.pitState->IsStopUnderWay(); });
    EXPECT_TRUE(car.sessionStateMachine->IsState(CarSessionStateId::Idle)) << "the car leaves on its next step";
    EXPECT_FALSE(PitOrders::CanSendOut(car));
    weekend->RunFor(1);
    EXPECT_FALSE(car.sessionStateMachine->IsState(CarSessionStateId::Idle));
}

TEST_F(RaceScenario, TeammatesShareTheBoxAndEveryPointOfTheirLapIsTimedOnce) {
    StartRace(3);
    weekend->RunFor(20);
    for (const int seat : {0, 1}) {
        // The jobs are entered before the stop is requested, and both cars are asked at the same
        // time so that they meet at the box.
        Player(seat).runState->AddPitJob(PitJob::Tyres);
        Player(seat).runState->AddPitJob(PitJob::Repair);
        Player(seat).runState->RequestPitStop();
    }
    // Makes sure that one car really had to queue; otherwise the stop times below would prove
    // nothing about sharing.
    RunUntil([] { return Player(0).pitState->waiting || Player(1).pitState->waiting; });
    weekend->FinishRace();

    for (const int seat : {0, 1}) {
        const CarLapTiming& timing = *Player(seat).lapTiming;
        ASSERT_EQ(timing.GetPitStopCount(), 1);
        EXPECT_TRUE(timing.pitStops[0].tyresChanged);
        // The time spent waiting for the teammate must not count as stationary, so even the second
        // car stays within 2 of its plan.
        EXPECT_NEAR(timing.pitStops[0].stationaryTime, timing.pitStops[0].plannedTime, 2);
        // A point missed or counted twice on the way through the pits would break this product.
        EXPECT_EQ(timing.pointsPassed, timing.GetLapCount() * PointsPerLap());

        // The stop splits the race into runs. Their laps must add up to the laps timed, with none
        // lost or counted in two runs.
        int runLaps = 0;
        for (const auto& run : Game::Current().setupRuns->GetRuns(Player(seat))) runLaps += run.laps;
        EXPECT_EQ(runLaps, timing.GetLapCount());
    }
}

TEST_F(RaceScenario, ACarThatCarriesAPremadeResultIsRecordedWithItWherePlaced) {
    StartRace(2);
    DriverCar& car = Player(1);
    const auto rival = std::ranges::find_if(Session().cars, [](const auto& other) { return !other->IsPlayerCar(); });
    // The result names a rival's team on purpose, to show further down that the recorded entry
    // does not take it over.
    car.premadeResult = RaceResultEntry{.driver = car.driver,
                                        .team = &(*rival)->GetTeam(),
                                        .totalTime = 4321.5f,
                                        .bestLapTime = 77.25f,
                                        .lapCount = 9,
                                        .position = 20,
                                        .flag = true,
                                        .retirement = Retirement::Crashed};
    // Proves that the premade result is saved with the car. The references taken above belong to
    // the game before the reload, so the player's car is looked up again from here on.
    weekend->SaveAndReload();
    const PlayerProfile& player = *Game::Current().player;
    const int crashesBefore = player.retirementsA;
    weekend->FinishRace();
    // Counts the crashes that took place in the race itself, leaving out the car with the premade
    // result.
    const auto crashed = std::ranges::count_if(Session().cars, [](const auto& other) {
        return !other->premadeResult && other->drivingStateMachine->IsCrashedOrStopped();
    });
    EXPECT_EQ(player.retirementsA - crashesBefore, crashed) << "the premade crash is no crash seen in the race";

    const RaceResultList& results = *Session().weekend->results.GetFirstList(SessionType::Race);
    const auto isCar = [](const auto& other) { return other.Get() == &Player(1); };
    // Entries in the results stand in the order of the session's cars, so the car's index there
    // finds its entry. It has to be taken after the finish, when the order is final.
    const auto place = std::ranges::find_if(Session().cars, isCar) - Session().cars.begin();
    const RaceResultEntry& entry = results.entries.at(place);
    EXPECT_EQ(entry.driver, Player(1).driver);
    EXPECT_EQ(entry.team, &Player(1).GetTeam()) << "credited to the team the driver races for";
    EXPECT_EQ(std::tuple(entry.totalTime, entry.bestLapTime, entry.lapCount, entry.position, entry.flag),
              std::tuple(4321.5f, 77.25f, 9, 20, true));
    // Any other entry will do for comparison: the second if the premade one came first, else the
    // first.
    const RaceResultEntry& raced = results.entries.at(place == 0 ? 1 : 0);
    EXPECT_FALSE(raced.flag);
    EXPECT_GT(raced.lapCount, 0);
}

TEST_F(RaceScenario, ASessionWithoutASafetyCarRunsToTheFlagWithoutOne) {
    Open();
    // Set on all sessions before the race starts, so the registry has no safety car from the start
    // on.
    for (const auto& session : Session().weekend->sessions) session->noSafetyCar = true;
    weekend->StartRace();
    Session().totalLaps = 2;
    EXPECT_EQ(Game::Current().raceCars->GetSafetyCar(), nullptr);
    const WeekendReport report = weekend->FinishRace();
    EXPECT_EQ(report.cars.front().laps, 2);
}

TEST_F(RaceScenario, AQualifierWithoutACarStartsInTheCarOfTheTeamMateOfItsTeamsFirstListedDriver) {
    StartRace(1);
    DriverCar &first = Player(0), &second = Player(1);
    // The second driver is listed first, so his teammate's car is chosen, which is the first. The
    // order of the list decides, not the driver asked about.
    EXPECT_EQ(ResultsHistory::FindGridCar(*first.driver, {{.driver = second.driver}, {.driver = first.driver}}),
              &first);
    EXPECT_EQ(ResultsHistory::FindGridCar(*first.driver, {{.driver = first.driver}}), &second);
    // Checked before the empty list, so the single warning counted below can come from that case
    // alone.
    EXPECT_TRUE(log.warnings.empty());
    EXPECT_EQ(ResultsHistory::FindGridCar(*second.driver, {}), &first) << "with neither listed, the first seat's";
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(RaceScenario, APenaltyIsServedOnceByDrivingThroughThePits) {
    StartRace(4);
    RaceControlPenalty penalty;
    // Nothing else orders a stop for this car, so a stop in the timing can only be the penalty
    // being served.
    penalty.decision = RaceControlPenalty::Decision::Penalty;
    Player().raceControlRecords->Add(penalty);
    weekend->FinishRace();

    ASSERT_EQ(Player().lapTiming->GetPitStopCount(), 1);
    // The car passes through without halting, and its record is then cleared, so the penalty
    // cannot be served again.
    EXPECT_EQ(Player().lapTiming->pitStops[0].stationaryTime, 0);
    EXPECT_FALSE(Player().raceControlRecords->HasEntries());
}

TEST_F(RaceScenario, TheSafetyCarBunchesTheFieldAndLeavesRetiredCarsRetired) {
    StartRace(6);
    RunLaps(1);
    // Two different ways of dropping out, both before the safety car, which must not bring either
    // car back into the queue.
    Player(0).drivingStateMachine->SwitchTo(DrivingStateId::Damaged);
    Player(1).drivingStateMachine->SwitchTo(DrivingStateId::Stopped);
    Session().raceControl.incidentControl.DeploySafetyCar();

    RunUntil([] { return Session().state == SessionState::Running; });
    // Index 9 is the tenth car, so this bounds the front half of the field just as racing resumes.
    EXPECT_LT(Session().cars[9]->lapTiming->gapToLeader, 15);
    // The finish waits until the safety car is back in its idle state, so that its way home is
    // part of the test.
    RunUntil(
        [] { return Game::Current().raceCars->GetSafetyCar()->sessionStateMachine->IsState(CarSessionStateId::Idle); });

    const WeekendReport report = weekend->FinishRace();
    // With 20 cars and two retired, exactly places 19 and 20 must be marked as retired.
    for (const auto& car : report.cars) EXPECT_EQ(car.retired, car.position > 18) << car.driver;
}

// Distances to neighbours are kept by car id, and a merging car is measured where it will join the racing line.
TEST_F(RaceScenario, NeighboursAreMeasuredAlongTheRacingLineAndNeverMistakenForEachOther) {
    const auto hasNear = [](const DriverCar& car, const RaceCar& other) {
        return std::ranges::count(car.pathTracker->traffic.GetCars(), &other, &Ref<RaceCar>::Get) > 0;
    };
    // Gives the last pair that fits. Without one both pointers stay null, so the callers can use
    // the first as their condition.
    const auto findPair = [&](const std::function<bool(const DriverCar&, const RaceCar&)>& fits) {
        std::pair<DriverCar*, RaceCar*> found;
        for (DriverCar* car : Session().cars) {
            for (const Ref<RaceCar>& other : car->pathTracker->traffic.GetCars()) {
                if (fits(*car, *other)) found = {car, other.Get()};
            }
        }
        return found;
    };

    StartRace(6);
    weekend->RunFor(20);
    for (DriverCar* car : Session().cars) {
        // Half the field stops, so that cars leaving the pits meet cars that stayed on the racing
        // line.
        if (car->id % 2 == 0) car->runState->RequestPitStop();
    }
    std::pair<DriverCar*, RaceCar*> merging;
    RunUntil([&] {
        merging = findPair([](const DriverCar& car, const RaceCar& other) {
            return car.pathTracker->IsOnRacingLine() && other.pathTracker->IsMergingOntoRacingLine();
        });
        return merging.first;
    });
    const auto racingLineMetres = [](const RaceCar& car) {
        return car.pathTracker->GetFollower(PathId::RacingLine).projection.distance;
    };
    // Folds the difference to at most half a lap either way. On a lap of 5000 m, a car at 100 m is
    // 150 m ahead of one at 4950 m, not 4850 m behind.
    const float apart = std::remainder(racingLineMetres(*merging.second) - racingLineMetres(*merging.first),
                                       merging.first->pathTracker->GetPath(PathId::RacingLine).lineA.length);
    EXPECT_NEAR(merging.first->pathTracker->traffic.GetDistanceTo(*merging.second), apart, 15);

    const RaceCar& safetyCar = Required(Game::Current().raceCars->GetSafetyCar());
    const DriverCar& firstCar = *Game::Current().raceCars->GetCar(0);
    Session().raceControl.incidentControl.DeploySafetyCar();
    DriverCar* behindSafetyCar = nullptr;
    RunUntil([&] {
        behindSafetyCar = findPair([&](const DriverCar& car, const RaceCar& other) {
                              // Looks for a car that has the safety car near it but not the first
                              // car. A mix-up between the two would then give the first car a
                              // distance it should not have.
                              return &other == &safetyCar && &car != &firstCar && !hasNear(car, firstCar);
                          }).first;
        return behindSafetyCar;
    });
    EXPECT_NE(behindSafetyCar->pathTracker->traffic.GetDistanceTo(safetyCar), std::numeric_limits<float>::max());
    // The largest float stands for a car that is not among the neighbours.
    EXPECT_EQ(behindSafetyCar->pathTracker->traffic.GetDistanceTo(firstCar), std::numeric_limits<float>::max());
}

TEST_F(RaceScenario, ARaceThatEndsBehindTheSafetyCarStaysEnded) {
    StartRace(2);
    weekend->RunFor(20);
    Session().raceControl.incidentControl.DeploySafetyCar();
    RunUntil([] { return Session().IsFinishing(); });
    // Stops in either case, when the race is over or when it has dropped out of finishing, so a
    // race that resumed fails the check at once instead of running to the limit.
    RunUntil([] { return Session().finished || !Session().IsFinishing(); });
    EXPECT_TRUE(Session().finished);
}

TEST_F(RaceScenario, ACrashTakesACarOffTheTrackAndBringsOutAFlag) {
    StartRace(20);
    // Has to follow the start, which empties these slots.
    Session().raceControl.incidentControl.incidentSlots.fill(1);
    // Uses the weekend's own call for a limit of 1500, longer than the fixture's, and to end the
    // test at once if nothing happens.
    ASSERT_TRUE(weekend->RunUntil([] { return Session().state != SessionState::Running; }, 1500));

    const auto crashed = std::ranges::find_if(
        Session().cars, [](const DriverCar* car) { return car->drivingStateMachine->IsCrashedOrStopped(); });
    ASSERT_NE(crashed, Session().cars.end());
    const DriverCar& car = **crashed;
    EXPECT_EQ(car.pathTracker->GetCurrentPathId(), PathId::Retirement);
    // The car must not stay on the retirement path for good but be cleared away to its idle state.
    RunUntil([&] { return car.sessionStateMachine->IsState(CarSessionStateId::Idle); });
}

TEST_F(RaceScenario, InstructionsAndMishapsShowOnTheStopwatch) {
    struct Outcome {
        float time, tyres;
        DrivingStateId state;
    };
    // Starts a new weekend, applies the change before the first step and drives two laps of the
    // 20. The figures are copied into the outcome because the next race replaces the car they came
    // from.
    const auto race = [&](const std::function<void(DriverCar&)>& change) {
        StartRace(20);
        change(Player());
        RunLaps(2);
        return Outcome{Player().lapTiming->sessionTime, Player().pitState->GetTyres().condition,
                       Player().drivingStateMachine->GetCurrentId()};
    };
    const auto style = [](DrivingStyle chosen) {
        return [=](DriverCar& car) {
            // With the rivals parked, the two times differ through the driving style and not
            // through traffic.
            ParkRivals();
            car.timeCosts->drivingStyle.SetMode(chosen);
        };
    };
    const auto fit = [](TyreOption option) {
        return [=](DriverCar& car) {
            // The same wettest pattern is set for both tyre choices, so the tyres are the one
            // difference between the races.
            Session().weather->SetPattern(FindWettestPattern());
            car.pitState->SetPlannedTyreSet(car.runState->strategy.CreateTyreSet(option));
            car.pitState->FitPlannedTyres();
        };
    };

    const Outcome attacking = race(style(DrivingStyle::Attack));
    const Outcome saving = race(style(DrivingStyle::BackUp));
    EXPECT_LT(attacking.time, saving.time);
    EXPECT_LT(attacking.tyres, saving.tyres);

    const Outcome dry = race([](DriverCar& car) { car.timeCosts->fuel.fuel = 0; });
    EXPECT_GT(dry.time, 1.2f * saving.time);
    EXPECT_EQ(dry.state, DrivingStateId::SlowCar);
    // Reads the car of the race with the empty tank, so it has to come before the next race is
    // started.
    EXPECT_EQ(Player().GetPosition(), 20);

    EXPECT_GT(race(fit(TyreOption::First)).time, 1.15f * race(fit(TyreOption::Wets)).time);
}

TEST_F(RaceScenario, ATeamOrderLetsTheTeammateThrough) {
    StartRace(20);
    const int slot = 10;
    ParkRivals();
    // The first seat takes slot 10 and the second slot 11, so the teammate starts behind and has
    // to be let through.
    for (const int seat : {0, 1}) Player(seat).PlaceAt(Session().GetTrackLayouts().GetGridSlot(slot + seat).position);
    Player(0).runState->SetTeamOrder(TeamOrder::LetTeammatePass);
    // The car behind is given the faster style, so that it is able to come past within the lap.
    Player(0).timeCosts->drivingStyle.SetMode(DrivingStyle::BackUp);
    Player(1).timeCosts->drivingStyle.SetMode(DrivingStyle::Attack);
    RunLaps(1);
    EXPECT_LT(Player(1).GetPosition(), Player(0).GetPosition());
}

TEST_F(RaceScenario, ARaceThatIsSavedAndLoadedRunsOnExactlyAsBefore) {
    ExpectItEndsAsUnbroken([&](bool reload) {
        StartRace(4);
        weekend->RunFor(20);
        Player().runState->RequestPitStop();
        RunUntil([] { return Player().sessionStateMachine->IsState(CarSessionStateId::ToBox); });
        if (reload) weekend->SaveAndReload();
        // Both runs are seeded again right after the point of the reload, so they draw the same
        // random numbers whether or not they were reloaded.
        Random::SeedAll(7);
        Session().raceControl.incidentControl.DeploySafetyCar();
        weekend->RunFor(100);
        // The first save catches a car on its way to the box, this one the time after the safety
        // car was called.
        if (reload) weekend->SaveAndReload();
        Random::SeedAll(8);
        weekend->FinishRace();
    });
}

TEST_F(RaceScenario, ARaceLoadedIntoAGameThatHasRunAnotherSeriesRunsOnExactlyAsBefore) {
    // The field's pace range is worked out from the range before it, which a game that loads a race need not have.
    ExpectItEndsAsUnbroken([&](bool reload) {
        StartRace(3, {.tier = 2});
        weekend->RunFor(40);
        if (reload) {
            const std::string saved = Career::Save();
            // Overwrites the range with that of tier 0, as a game that had run another series
            // would have it. The load must restore the range that the race began with, or the
            // times drift apart.
            CarTimeCost::ComputeRange(0, Session().GetTrackLayouts());
            Career::Load(saved);
        }
        Random::SeedAll(7);
        weekend->FinishRace();
    });
}

TEST_F(RaceScenario, ARaceSavedWithACarInAnImpossibleStateIsRefused) {
    StartRace(2);
    weekend->RunFor(20);
    const nlohmann::json saved = nlohmann::json::parse(Career::Save());
    // JSON has no literal for a number that is not finite, so those are written as strings. The
    // position of 1e30 is finite but impossible, and the zero vector gives no direction.
    const std::pair<const char*, nlohmann::json> cases[] = {
        {"/speed", "nan"},
        {"/transformState/position/0", 1e30},
        {"/transformState/forward", {0, 0, 0}},
        {"/raceState/steering/integral", "inf"},
        {"/timeCosts/fuel/fuel", "nan"},
    };
    for (const auto& [member, value] : cases) {
        SCOPED_TRACE(member);
        // A fresh copy for each case, so that exactly one value is wrong when the load is tried.
        nlohmann::json damaged = saved;
        for (auto& row : damaged["objects"]) {
            // A row holds the type name first and the members second. Damaging the first car found
            // is enough to have the whole save refused.
            if (row[0] == "DriverCar") {
                row[1][nlohmann::json::json_pointer(member)] = value;
                break;
            }
        }
        EXPECT_THROW(Career::Load(damaged.dump()), ArchiveError);
    }
}

TEST_F(RaceScenario, ThePlaceThatACarRunningWideSlidesTowardsIsSavedWithTheRace) {
    // A car that runs wide at a path point steers by that place before its state next sets it.
    StartRace(2);
    weekend->RunFor(20);
    Player().raceState->GetComponent<RunWideTargetPart>().SetTarget(0.75f);
    // The target is compared through what it adds to the steering profile. The second profile is a
    // required argument whose content does not matter here.
    LateralProfile saved, unused;
    Player().raceState->GetComponent<RunWideTargetPart>().Contribute(saved, unused);

    weekend->SaveAndReload();
    LateralProfile loaded;
    // The reload has replaced the car, so the part is fetched again.
    Player().raceState->GetComponent<RunWideTargetPart>().Contribute(loaded, unused);
    EXPECT_TRUE(loaded.IsIdentical(saved));
}

TEST_F(RaceScenario, ACarKeepsTheRatesOfItsLastSpeedUpdateWithThatStepsRequestsAndSavesThem) {
    StartRace(2);
    weekend->RunFor(20);
    DriverCar& car = Player();
    // Both requests hold for one step. The first step must show them in the rates, and the second,
    // without requests, must fall back.
    car.RequestBraking(80);
    car.LowerAccelLimit(0.5f);
    weekend->Step();
    EXPECT_GE(car.GetLastBrakingRate(), 80);
    EXPECT_LE(car.GetLastAccelerationRate(), 0.5f);

    weekend->Step();
    // Copied before the reload, because the reference to the car does not carry over to the loaded
    // game.
    const float braking = car.GetLastBrakingRate();
    const float acceleration = car.GetLastAccelerationRate();
    EXPECT_LT(braking, 80);
    EXPECT_GT(acceleration, 0.5f);
    weekend->SaveAndReload();
    EXPECT_EQ(Player().GetLastBrakingRate(), braking);
    EXPECT_EQ(Player().GetLastAccelerationRate(), acceleration);
}

/// Anything that the pit wall or race control can do, at any moment.
void Meddle(DriverCar& car, RaceSession& session) {
    CarRunState& run = *car.runState;
    // Read once, before any order is given, so that sending the car out does not change the
    // answer.
    const bool inGarage = car.sessionStateMachine->IsState(CarSessionStateId::Idle);
    IncidentControl& incidents = session.raceControl.incidentControl;
    // The safety car and the stoppage are called only while the race is running, never on top of
    // another interruption.
    const bool green = session.state == SessionState::Running;
    // Outside a race there is no draw: a car in the garage goes out, and one on the track is
    // called in about one time in five.
    if (!session.IsRace()) {
        if (inGarage) PlayerPitWall::SendOut(car);
        if (car.sessionStateMachine->IsState(CarSessionStateId::OnTrack) && RandomUtil::Value() < 0.2f) run.CallIn();
    } else if (const int draw = RandomUtil::Range(0, 100); draw < 35) {
        // One draw below 100 shares out the actions: 35 in 100 ask for a stop, 35 take the order
        // back, 15 give a team order, 8 start a new run, 4 damage the car and the last 3 go to
        // race control.
        run.RequestPitStop();
    } else if (draw < 70) {
        run.ClearStatus();
    } else if (draw < 85) {
        run.SetTeamOrder(RandomUtil::Chance() ? TeamOrder::Race : TeamOrder::LetTeammatePass);
    } else if (draw < 93) {
        run.OnRunStarted();
    } else if (draw < 97) {
        car.drivingStateMachine->SwitchTo(DrivingStateId::Damaged);
    } else if (green && Game::Current().raceCars->GetSafetyCar()->IsAvailable() && RandomUtil::Chance()) {
        incidents.DeploySafetyCar();
    } else if (green) {
        // Also reached when the safety car is not available, so a draw in the last three under
        // green always leads to an interruption.
        incidents.StartStoppage();
    }
}

// GoogleTest skips tests with this prefix unless disabled tests are asked for.
TEST_F(RaceScenario, DISABLED_NoOrderAtAnyMomentKeepsASessionFromEnding) {
    const auto meddleToTheFlag = [&](bool playerCarsOnly) {
        // The bound on the rounds turns a session that never ends into a failed check instead of
        // an endless loop.
        for (int i = 0; i < 3000 && !Session().finished; ++i) {
            weekend->RunFor(RandomUtil::RangeFloat(0.1f, 6));
            DriverCar& car =
                playerCarsOnly ? Player(RandomUtil::Range(0, 2)) : *Session().cars[RandomUtil::Range(0, 20)];
            // Finished and retired cars are left alone; an order could put them back into a race
            // that is over for them.
            if (!car.lapTiming->finished && !car.drivingStateMachine->IsInRetirementStates()) Meddle(car, Session());
        }
        EXPECT_TRUE(Session().finished);
    };
    for (int circuit = 0; circuit < 50; ++circuit) {
        SCOPED_TRACE(circuit);
        // The circuit number is also the seed, so the number in the failure trace is enough to
        // repeat the run. The tiers take turns as 0, 1, 2.
        Open({.seed = static_cast<std::uint32_t>(circuit), .circuitId = circuit, .tier = circuit % 3});
        weekend->StartTimedSession();
        meddleToTheFlag(true);
        // Calls the weekend directly and not the fixture's helper, which would open a new weekend
        // and empty the incident slots.
        weekend->StartRace();
        Session().totalLaps = 8;
        meddleToTheFlag(false);
        // Checked for each circuit, since the next one replaces the weekend and its faults.
        EXPECT_THAT(weekend->GetFaults(), testing::IsEmpty());
    }
}

TEST_F(RaceScenario, ThePlayersCarsLeaveTheGridAsKeenAsTheRivals) {
    StartRace(3);
    for (const int seat : {0, 1}) {
        const CarTimeCosts& costs = *Player(seat).timeCosts;
        // Checked right after the start, before any step is run, so these are the modes that the
        // cars leave the grid with.
        EXPECT_EQ(costs.GetDrivingStyleMode(), DrivingStyle::Attack);
        EXPECT_NE(costs.fuel.mode, FuelMode::Low);
    }
}

TEST_F(RaceScenario, TheDriverWarnsOfWornTyresBeforeTheyLastTheLapsThatThePitWallForesaw) {
    StartRace(60, {.circuitId = 7});
    ParkRivals();
    DriverCar& car = Player();
    car.timeCosts->drivingStyle.SetMode(DrivingStyle::Attack);
    RunLaps(1);
    const TyreSet& tyres = car.pitState->GetTyres();
    // The estimate counts from now, one lap into the race, so that lap is added to make it
    // comparable with a lap number.
    const float foreseen = 1 + car.timeCosts->tyre.EstimateLapsToCliff(tyres);

    int warnedOnLap = 0;
    RunUntil([&] {
        // Empties the queue at each check and keeps the lap of the first tyre message; later ones
        // do not move it.
        while (const std::optional<RaceMessage> message = Session().messageBoard.DequeueForCar(car)) {
            if (message->iconKind == RadioIcon::Tyres && warnedOnLap == 0) warnedOnLap = car.lapTiming->GetLapCount();
        }
        return tyres.IsPastCliff();
    });
    // Completed laps plus the share of the current one: 23 laps and 0.4 of the next give 23.4.
    const float cliffLap =
        static_cast<float>(car.lapTiming->GetLapCount()) + car.pathTracker->GetLapFraction(PathId::RacingLine);
    EXPECT_NEAR(cliffLap, foreseen, 0.5f);
    EXPECT_GT(warnedOnLap, 0);
    // The warning must leave at least one full lap. With the cliff at 23.4 it has to come on lap
    // 22 or earlier.
    EXPECT_LE(static_cast<float>(warnedOnLap), cliffLap - 1);
}

TEST_F(RaceScenario, ThePitWallsTyreEstimateHoldsAtTheFlagAndIgnoresTheCoolDown) {
    StartRace(2, {.circuitId = 7});
    ParkRivals();
    DriverCar& car = Player();
    car.timeCosts->drivingStyle.SetMode(DrivingStyle::Attack);
    const std::shared_ptr<TyreSet> newSet = car.runState->strategy.CreateTyreSet(TyreOption::First);
    float atTheFlag = 0;
    RunUntil([&] {
        // Overwritten at each check until the car finishes, so what remains is the last estimate
        // before the flag.
        if (!car.lapTiming->finished) atTheFlag = car.timeCosts->tyre.EstimateLapsToCliff(*newSet);
        return car.lapTiming->finished;
    });
    // Confirms that the style really has changed. If it had not, an unchanged estimate would show
    // nothing.
    ASSERT_EQ(car.timeCosts->GetDrivingStyleMode(), DrivingStyle::BackUp) << "the cool-down";
    EXPECT_FLOAT_EQ(car.timeCosts->tyre.EstimateLapsToCliff(*newSet), atTheFlag);
}

TEST_F(RaceScenario, ACarThatSwingsFromSideToSideStaysOnTheRoad) {
    // The racing line runs from kerb to kerb, so a side of the line can lie beyond the edge of the road; and a car
    // that crosses the road at full lock overshoots it at speed.
    StartRace(3, {.circuitId = 7});
    ParkRivals();
    RunLaps(1);
    float widest = 0;
    int steps = 0;
    RunUntil([&] {
        const PathFollower& follower = Player().pathTracker->GetCurrentFollower();
        // Measured from the middle of the road and not from the racing line, whose own distance
        // from the edge varies.
        widest = std::max(widest, std::abs(follower.lateralOffset - follower.GetCentreOffset()));
        // Asks for one side during 90 checks and then for the other: checks 1 to 89 ask for -1, 90
        // to 179 for 1.
        Player().raceState->GetComponent<CentreNudgePart>().Request(++steps / 90 % 2 == 0 ? -1 : 1);
        return Player().lapTiming->GetLapCount() >= 3;
    });
    // The lower bound shows that the car did swing; without it a car that ignored the requests
    // would pass.
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.5f), testing::Lt(1.03f))) << "the centre stays on the road";
}

TEST_F(RaceScenario, EveryLayoutTakesAStartAndAPitStop) {
    for (int circuit = 0; circuit < 50; ++circuit) {
        SCOPED_TRACE(circuit);
        StartRace(2, {.circuitId = circuit, .tier = circuit % 3});
        weekend->RunFor(20);
        // The whole field stops at once, so each layout has its pit lane and boxes used by all
        // cars.
        for (DriverCar* car : Session().cars) car->runState->RequestPitStop();
        const WeekendReport report = weekend->FinishRace();
        // Taken from the report for each circuit, as the check after the test sees the last
        // weekend alone.
        EXPECT_THAT(report.faults, testing::IsEmpty());
        for (const DriverCar* car : Session().cars) {
            // Two laps must give exactly two laps' worth of points, though part of one was driven
            // through the pits.
            EXPECT_EQ(car->lapTiming->pointsPassed, 2 * PointsPerLap()) << car->name;
            EXPECT_EQ(car->lapTiming->GetPitStopCount(), 1) << car->name;
        }
    }
}

}  // namespace

}  // namespace undercut
