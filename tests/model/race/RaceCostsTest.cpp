/*
 * Runs a headless race and checks what fuel, tyres, set-up, engineers, key parts and unlocks cost
 * a car in time. The fixture has started the race before a test body begins, and the tests reach
 * the session, the cars and the design data through static lookups. Some tests let the race run
 * and measure what was used up. The others write an input straight into a car, team or weather
 * object, call the method that works the cost out again and compare the result with the design
 * data. An error in the captured log fails the test.
 */
#include <gmock/gmock.h>

#include <map>

#include "base/Lists.h"
#include "model/car/Car.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/database/CircuitTable.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/control/IncidentControl.h"
#include "model/race/control/RaceControl.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreSet.h"
#include "model/race/weather/SessionWeather.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "support/base/LogCapture.h"
#include "support/model/HeadlessWeekend.h"

namespace undercut {

namespace {

using testing::IsEmpty;

/// The race of the default weekend, 23 laps long, whose lights have just gone out.
class RaceCosts : public testing::Test {
protected:
    // The flag is cleared before the start, so it already holds when the lights go out.
    RaceCosts() {
        weekend.ordersPlayerCars = false;
        weekend.StartRace();
    }
    // The body of a destructor runs before the members are destroyed, so the log covers the start
    // of the race and the whole test.
    ~RaceCosts() override { EXPECT_THAT(log.errors, IsEmpty()); }

    static RaceSession& Session() { return RaceSession::Current(); }
    static DriverCar& Player() { return *Game::Current().raceCars->GetPlayerCar(0); }
    // The first star takes the pointer out of the iterator, the second takes the car out of the
    // pointer. The field must hold at least one car that is not the player's.
    static DriverCar& Rival() {
        return **std::ranges::find_if(Session().cars, [](const DriverCar* car) { return !car->IsPlayerCar(); });
    }
    static const TimeCostSettingsSet& Settings() { return DesignData::GetForGameLength().CarPerformance; }
    // Measures a cost against the ideal lap time of the player's first car, whichever car the cost
    // came from.
    static float Loss(float cost) { return CarTimeCosts::GetLossFraction(cost, Player().timeCosts->idealLapTime); }

    // Declared before the weekend, so that it captures while the weekend is built and outlives it
    // when the members are destroyed in reverse order.
    LogCapture log;
    HeadlessWeekend weekend;
};

// The expected laps depend on the race length: a fifth of 23 laps is 4.6. Another default length
// needs new figures.
TEST_F(RaceCosts, ACarWearsFiveTimesEachAFifthOfTheRaceAfterTheLast) {
    ASSERT_EQ(Session().totalLaps, 23);
    std::map<const DriverCar*, std::vector<int>> lapsAtWear;
    weekend.RunUntil(
        [&] {
            for (const DriverCar* car : Session().cars) {
                std::vector<int>& laps = lapsAtWear[car];
                // At most one lap is noted for a car at each check. The count of noted laps then
                // catches up with the count of wear events, so an event is noted once however long
                // it stays counted.
                if (car->timeCosts->carCondition.wearEvents > Count(laps))
                    laps.push_back(car->lapTiming->GetLapCount());
            }
            return Session().finished;
        },
        4 * 3600);
    // The result of the run is not looked at, so a race that hit the time limit is caught here.
    ASSERT_TRUE(Session().finished);

    int finishers = 0;
    for (const auto& [car, laps] : lapsAtWear) {
        // A car that retired may have stopped before its later wear events, so its list can be
        // short.
        if (car->drivingStateMachine->IsInRetirementStates()) continue;
        ++finishers;
        // Laps 0, 4.6, 9.2, 13.8 and 18.4 rounded, each passed and then about 20 s more.
        EXPECT_THAT(laps, testing::ElementsAre(1, 6, 10, 15, 19)) << "car " << car->id;
    }
    // Keeps the loop from passing because nearly every car was skipped: at least 11 must have been
    // compared.
    EXPECT_GT(finishers, 10);
}

TEST_F(RaceCosts, OnlyTheMediumEngineModeSharesItsBurnWithTheChassis) {
    FuelTimeCost& fuel = Player().timeCosts->fuel;
    const FuelSettings& rates = Settings().Fuel;
    // Written directly, so that the first set of cases does not depend on the rating of the
    // player's car. A medium rate of 1, for example, would give (1 + 0.8) / 2 = 0.9, while the
    // other modes ignore the 0.8.
    fuel.chassisBurnFactor = 0.8f;
    const std::pair<FuelMode, float> cases[] = {
        {FuelMode::SuperOvertake, rates.SuperOvertakeBurnRate},
        {FuelMode::Overtake, rates.OvertakeBurnRate},
        {FuelMode::Medium, (rates.MediumBurnRate + 0.8f) / 2},
        {FuelMode::Low, rates.LowBurnRate},
    };
    for (const auto& [mode, rate] : cases) {
        fuel.SetMode(mode, true);
        EXPECT_FLOAT_EQ(fuel.GetEffectiveBurnRate(), rate) << static_cast<int>(mode);
    }

    // The best chassis, the neutral one and the worst, and one halfway above the neutral rating.
    const CarChassisSettings& chassis = DesignData::GetForGameLength().CarChassis;
    // The factor is linear on the upper side of the neutral rating. Were that rating 0.5, a car
    // rated 0.75 would get the mean of 1 and the full positive impact.
    const std::pair<float, float> factors[] = {
        {1, chassis.FuelEfficiencyChassisStatPositiveImpact},
        {chassis.NeutralFuelRatingInChampionship, 1},
        {0, chassis.FuelEfficiencyChassisStatNegativeImpact},
        {(1 + chassis.NeutralFuelRatingInChampionship) / 2, (1 + chassis.FuelEfficiencyChassisStatPositiveImpact) / 2},
    };
    Car& teamCar = *Player().teamCar;
    for (const auto& [rating, factor] : factors) {
        teamCar.SetSecondScaledValue(rating);
        // Binding reads the rating of the team's car again and replaces the factor, including the
        // 0.8 set above. It has to follow the change of rating.
        fuel.Bind(Player());
        EXPECT_FLOAT_EQ(fuel.chassisBurnFactor, factor) << rating;
    }
}

TEST_F(RaceCosts, TheFreeFirstLapBurnsNoFuelAndTheNextOneBurnsAsBefore) {
    DriverCar& car = Player();
    // The unlocks come before any running, so the whole first lap is driven with them.
    car.teamCar->UnlockAll();
    const FuelTimeCost& fuel = car.timeCosts->fuel;
    const float full = fuel.fuel;
    weekend.RunFor(60);
    // The fuel can only be compared with the full load while the car is still on its first lap.
    ASSERT_FALSE(car.lapTiming->HasLaps());
    EXPECT_EQ(fuel.fuel, full);
    ASSERT_TRUE(weekend.RunUntil([&] { return car.lapTiming->HasLaps(); }, 600));
    weekend.RunFor(20);
    // Fuel is counted in metres at a burn of one, so this asks for more than a tenth of a lap's
    // worth to be gone.
    EXPECT_LT(fuel.fuel, full - 0.1f * fuel.lapLength);
}

TEST_F(RaceCosts, BehindTheSafetyCarFuelAndTyresLastTwiceAsLong) {
    DriverCar& car = Player();
    weekend.RunFor(60);
    Session().raceControl.incidentControl.DeploySafetyCar();
    ASSERT_TRUE(weekend.RunUntil([&] { return car.drivingStateMachine->IsQueuedBehindSafetyCar(); }, 600));

    const FuelTimeCost& fuel = car.timeCosts->fuel;
    const TyreSet& tyres = car.pitState->GetTyres();
    // Progress is a share of the whole race. At 0.1 of 23 laps the car has driven 2.3 laps, which
    // the lap length turns into metres.
    const auto metres = [&] {
        return car.pathTracker->GetRaceProgress() * static_cast<float>(Session().totalLaps) * fuel.lapLength;
    };
    // The three readings are taken at the same moment, so that fuel, wear and distance cover the
    // same stretch.
    const float fuelBefore = fuel.fuelUsed, conditionBefore = tyres.condition, metresBefore = metres();
    weekend.RunFor(20);
    // Had the car left the queue on the way, part of the stretch would have been driven at the
    // full rates.
    ASSERT_TRUE(car.drivingStateMachine->IsQueuedBehindSafetyCar());
    const float driven = metres() - metresBefore;
    // Over a very short distance the quotients below would say little.
    ASSERT_GT(driven, 500);
    EXPECT_NEAR((fuel.fuelUsed - fuelBefore) / driven, fuel.GetEffectiveBurnRate() / 2, 0.05f);
    // Condition is a share of the tyre's life, so the product with the life is the wear in metres,
    // comparable with the distance driven.
    EXPECT_NEAR((conditionBefore - tyres.condition) * tyres.GetLife() / driven,
                car.timeCosts->drivingStyle.tyreWearRate / 2, 0.05f);
}

TEST_F(RaceCosts, TheWeakestEngineersCostTheirWholeFigureAndTheBestNothing) {
    Team& rivals = Rival().GetTeam();
    EngineerPerformanceTimeCost& engineers = Rival().timeCosts->engineerPerformance;
    for (const float rating : {0.0f, 1.0f}) {
        rivals.engineerRating = rating;
        // The total is worked out at the start of a session, so a new rating has no effect on the
        // check until this is called.
        engineers.OnSessionStart();
        EXPECT_FLOAT_EQ(engineers.total,
                        (1 - rating) * DesignData::GetForGameLength().EngineerPerformance.TotalEngineerTimeCost);
    }
}

TEST_F(RaceCosts, APerfectSetUpAndTheUnlocksTakeTheirCostsAway) {
    CarTimeCosts& costs = *Player().timeCosts;
    const Circuit& circuit = Session().GetCircuit();
    CarPitState& pit = *Player().pitState;
    // Steps are counted from the circuit's target, so (0, 0) is the perfect set-up and (1, 2) is
    // one gear step and two aero steps away.
    const auto setUpCost = [&](int gearSteps, int aeroSteps) {
        pit.gearSetting = circuit.GetDefinition().targetFirstSetting + gearSteps;
        pit.aeroSetting = circuit.GetDefinition().targetSecondSetting + aeroSteps;
        costs.setup.Refresh();
        return costs.setup.total;
    };
    const float perfect = setUpCost(0, 0), close = setUpCost(0, 1), far = setUpCost(1, 2);
    // The perfect set-up is judged by the share of the lap it loses, not by the raw cost, which
    // need not be zero.
    EXPECT_EQ(Loss(perfect), 0);
    EXPECT_GT(Loss(close), 0);
    EXPECT_GT(far, close);

    const CarStatsSettings& constant = DesignData::Current().CarStats;
    // Both the weather and the unlocks are read when the session starts, so the cost is worked out
    // again after each change.
    const auto alwaysOn = [&](float water) {
        Session().weather->trackWater = water;
        costs.alwaysOn.OnSessionStart();
        return costs.alwaysOn.total;
    };
    // Without the unlocks both costs are paid, even on a wet track.
    EXPECT_FLOAT_EQ(alwaysOn(0.3f), constant.QualiLegend + constant.WetWeatherHero);
    Player().teamCar->UnlockAll();
    EXPECT_FLOAT_EQ(alwaysOn(0), constant.QualiLegend + constant.WetWeatherHero) << "a race on a dry track";
    EXPECT_FLOAT_EQ(alwaysOn(0.3f), constant.QualiLegend) << "a race on a wet track";
}

TEST_F(RaceCosts, TheComputerSpendsFuelItCanSpareAndSavesWhatItLacks) {
    DriverCar& car = Rival();
    FuelTimeCost& fuel = car.timeCosts->fuel;
    struct Case {
        float tank;        // Share of the tank's capacity.
        float marginLaps;  // Laps to spare at a burn of one.
        FuelMode from, expected;
    };
    // A nearly empty tank forbids overtaking even with a lap in hand, and a well-filled one keeps
    // the car out of the low mode even two laps short. In between the margin decides, and 0.1 laps
    // to spare leaves the low mode as it is.
    const Case cases[] = {
        {0.05f, 1, FuelMode::Overtake, FuelMode::Medium}, {0.4f, -1, FuelMode::Medium, FuelMode::Low},
        {0.4f, -0.3f, FuelMode::Low, FuelMode::Medium},   {0.4f, 0.5f, FuelMode::Medium, FuelMode::Overtake},
        {0.4f, 0.1f, FuelMode::Low, FuelMode::Low},       {0.8f, -2, FuelMode::Overtake, FuelMode::Medium},
        {0.8f, 2, FuelMode::Medium, FuelMode::Overtake},
    };
    for (const auto& [tank, marginLaps, from, expected] : cases) {
        fuel.SetMode(from, true);
        fuel.fuel = tank * fuel.capacity;
        // Turns the margin round: with -1 lap to spare the planned distance is one lap more than
        // the fuel covers at a burn of one.
        fuel.plannedDistance = fuel.fuel - marginLaps * fuel.lapLength;
        ASSERT_NEAR(fuel.GetLapMargin(1), marginLaps, 1e-3f);
        fuel.ChooseMode();
        EXPECT_EQ(fuel.mode, expected) << tank << " of the tank, " << marginLaps << " laps to spare";
    }
}

TEST_F(RaceCosts, TheComputerAttacksWhileItsTyresOutlastTheFuelAndBacksUpAsTheyWear) {
    DriverCar& car = Rival();
    DrivingStyleTimeCost& style = car.timeCosts->drivingStyle;
    TyreSet& tyres = car.pitState->GetTyres();
    const float lap = Session().GetLapMetres();
    // With one lap of fuel left, half-worn tyres still allow an attack. With a full tank the same
    // tyres allow neutral driving at best.
    const std::tuple<float, float, DrivingStyle> cases[] = {
        {0.5f, lap, DrivingStyle::Attack},
        {0.95f, car.timeCosts->fuel.capacity, DrivingStyle::Attack},
        {0.85f, car.timeCosts->fuel.capacity, DrivingStyle::Neutral},
        {0.5f, car.timeCosts->fuel.capacity, DrivingStyle::Neutral},
        {0.2f, car.timeCosts->fuel.capacity, DrivingStyle::BackUp},
    };
    for (const auto& [condition, fuel, expected] : cases) {
        tyres.condition = condition;
        car.timeCosts->fuel.fuel = fuel;
        style.ChooseMode();
        EXPECT_EQ(style.style, expected) << condition;
    }
    // Condition 0.2 and the full tank remain from the last case, which chose to back up, so the
    // request alone brings the change.
    car.runState->SetStatus(RunStatus::PitRequested);
    style.ChooseMode();
    EXPECT_EQ(style.style, DrivingStyle::Attack) << "a car on its way in uses up what is left";
}

TEST_F(RaceCosts, TreadedTyresWearTwiceAsFastOnADryTrack) {
    DriverCar& car = Player();
    car.pitState->SetPlannedTyreSet(car.runState->strategy.CreateTyreSet(TyreOption::Intermediates));
    car.pitState->FitPlannedTyres();
    const TyreTimeCost& tyre = car.timeCosts->tyre;
    const float styleRate = car.timeCosts->drivingStyle.tyreWearRate;
    // Water of 0.1 still counts as dry for treaded tyres and 0.3 as wet, so the doubling ends
    // somewhere between the two.
    Session().weather->trackWater = 0.1f;
    EXPECT_FLOAT_EQ(tyre.GetWearRate(car.pitState->GetTyres()), 2 * styleRate);
    Session().weather->trackWater = 0.3f;
    EXPECT_FLOAT_EQ(tyre.GetWearRate(car.pitState->GetTyres()), styleRate);
}

TEST_F(RaceCosts, TheKeyPartsShownForTheCircuitAreTheOnesWhoseRanksCostTime) {
    const std::vector<CarPartType> keyParts = Session().GetCircuit().GetKeyParts();
    ASSERT_FALSE(keyParts.empty());
    const std::vector<float>& costByRank = Settings().CriticalCarPart.CriticalPartTimeCosts;
    const PartRanking& ranking = *Session().championship->runner->parts;
    for (const DriverCar* car : Session().cars) {
        float sum = 0;
        for (const CarPartType type : keyParts)
            sum += costByRank.at(ranking.GetRankForDriver(*car->driver, type).position - 1);
        EXPECT_FLOAT_EQ(car->timeCosts->criticalCarPart.total, sum / static_cast<float>(keyParts.size()))
            << "car " << car->id;
    }
}

// Stands apart from the fixture, whose constructor would already have started a race.
TEST(RaceCostsOfQualifying, TheLegendsUnlockWaivesItsCostInQualifying) {
    const LogCapture log;
    HeadlessWeekend weekend;
    weekend.ordersPlayerCars = false;
    weekend.StartTimedSession();
    // On a wet track the other unlock would come into play and the expected sums would not hold.
    ASSERT_EQ(RaceSession::Current().weather->trackWater, 0);
    DriverCar& car = *Game::Current().raceCars->GetPlayerCar(0);
    const CarStatsSettings& constant = DesignData::Current().CarStats;
    EXPECT_FLOAT_EQ(car.timeCosts->alwaysOn.total, constant.QualiLegend + constant.WetWeatherHero);
    car.teamCar->UnlockAll();
    // The session began before the unlocks, so its total has to be worked out again.
    car.timeCosts->alwaysOn.OnSessionStart();
    EXPECT_FLOAT_EQ(car.timeCosts->alwaysOn.total, constant.WetWeatherHero);
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace

}  // namespace undercut
