/*
 * Runs a single-event game through qualifying and the race by stepping the session code at a fixed
 * rate. The constructor builds the game and cuts the calendar to one circuit; the stages then lead
 * from the timed session, which may be left out, to the race and its report. Waiting goes through
 * one loop that steps until a condition, a time limit or the session's end. Once per simulated
 * second, a step also lets the marshal observe and gives the player's cars their orders.
 */
#include "support/model/HeadlessWeekend.h"

#include <chrono>
#include <stdexcept>

#include "base/Lists.h"
#include "base/RandomUtil.h"
#include "base/Time.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionRunner.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/weather/WeatherPattern.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/circuits/CircuitList.h"
#include "model/season/simulation/ChampionshipSimulation.h"
#include "support/model/Career.h"
#include "support/model/PlayerPitWall.h"

namespace undercut {

namespace {

// A cap for a session that never ends: 10,800 simulated seconds, which is 324,000 steps.
constexpr float kLongestSessionSeconds = 3 * 3600;
constexpr std::array kPlayerTeamIds{6, 16, 26};  // A midfield team of each tier.

int DrawWetPattern() {
    const WeatherPatternLibrary& library = WeatherPatternLibrary::Get();
    std::vector<int> wet;
    for (int index = 0; index < library.GetCount(); ++index) {
        // At least one pattern must pass this test, or the draw below has nothing to pick from.
        if (library.GetPattern(index)->GetTrackWater(0.5f) > 0.3f) wet.push_back(index);
    }
    return At(wet, RandomUtil::Range(0, Count(wet)));
}

void SetWeather(RaceWeekend& weekend, WeekendOptions::Weather weather) {
    weekend.ResetWeather();
    if (weather == WeekendOptions::Weather::Changeable) weekend.RandomiseWeather();
    if (weather == WeekendOptions::Weather::Wet) {
        // Drawn ahead of the call because C++ leaves the order of evaluating arguments open. With
        // both draws inside it, the same seed could swap the two patterns under another compiler.
        const int timedPattern = DrawWetPattern();
        weekend.SetWeatherPatterns(timedPattern, DrawWetPattern());
    }
}

template <class Action>
void ForPlayerCars(Action action) {
    for (int seat = 0; seat < RaceCarRegistry::kCarsPerTeam; ++seat)
        action(Required(Game::Current().raceCars->GetPlayerCar(seat)));
}

WeekendReport::CarResult ReportOn(const DriverCar& car) {
    WeekendReport::CarResult result{.driver = car.name,
                                    .team = car.GetTeam().GetDisplayName(),
                                    .position = car.GetPosition(),
                                    .laps = car.lapTiming->GetLapCount(),
                                    .bestLap = car.lapTiming->GetBestLapTime(),
                                    .stops = car.lapTiming->GetPitStopCount(),
                                    .retired = car.drivingStateMachine->IsInRetirementStates(),
                                    .player = car.IsPlayerCar()};
    const RaceResultList& qualifying =
        Required(RaceSession::Current().weekend->results.GetFirstList(SessionType::Timed));
    // A driver without an entry keeps the report's default lap and grid place.
    if (const RaceResultEntry* entry = qualifying.FindEntry(*car.driver)) {
        result.qualifyingLap = entry->bestLapTime;
        result.grid = entry->position;
    }
    return result;
}

}  // namespace

HeadlessWeekend::HeadlessWeekend(const WeekendOptions& options) {
    // Checked before the tier serves as an index, and before there is a game to clean up.
    if (options.tier < kTopTier || options.tier > kLowestTier) throw std::invalid_argument("There is no such tier");
    const int teamId = options.playerTeamId != 0 ? options.playerTeamId : At(kPlayerTeamIds, options.tier);
    Game& game = Career::StartWithTeam(teamId, options.seed, GameKind::SingleEvent);
    Championship& championship = Game::PlayerChampionship();
    Circuit* circuit = game.circuits->FindById(options.circuitId);
    if (!circuit) {
        // A destructor does not run for an object whose constructor throws, so the game has to be
        // destroyed here.
        Game::Destroy();
        throw std::invalid_argument("There is no such circuit");
    }
    championship.ReduceCalendarTo(*circuit);
    SetWeather(championship.GetCurrentEvent(), options.weather);
    SessionRunner::BeginWeekend();
    report.miles = circuit->lengthMiles;
}

HeadlessWeekend::~HeadlessWeekend() {
    Game::Destroy();
}

WeekendReport HeadlessWeekend::RunWeekend() {
    StartTimedSession();
    StartRace();
    return FinishRace();
}

void HeadlessWeekend::StartTimedSession() {
    SessionRunner::PrepareTimedSession();
    SessionRunner::StartTimedSession();
}

void HeadlessWeekend::StartRace() {
    // A session state means that the timed session was started, so it is run out and left in the
    // normal way. Without one, the weekend is simulated up to the race, which supplies the grid.
    if (RaceSession::Current().HasState()) {
        RunToEnd();
        SessionRunner::LeaveSession();
        SessionRunner::AdvanceToNextSession();
    } else {
        ChampionshipSimulation::SimulateUntilRace(Game::PlayerChampionship());
    }
    SessionRunner::PrepareRace();
    // A fresh marshal, so that its clock and its notes from qualifying do not carry over. Faults
    // already found stay in the report.
    marshal = {};
    ForPlayerCars(PlayerPitWall::PrepareForStart);
    SessionRunner::BeginStartSequence();
    RunFor(SessionRunner::kStartSequenceSeconds);
    SessionRunner::StartRace();
}

void HeadlessWeekend::Step() {
    Time::Advance();
    GameClock::stepDelta = 1.0f / kStepsPerSecond;
    SessionRunner::OnFrame();
    SessionRunner::Step();

    // The counter rises on every step, even without a session, but what follows runs on every
    // thirtieth only, because the marshal and the orders both reckon in whole seconds.
    if (++steps % kStepsPerSecond != 0 || !RaceSession::Current().HasState()) return;
    marshal.Observe(report);
    if (ordersPlayerCars && (ordersPlayerCarsInRace || !RaceSession::Current().IsRace()))
        ForPlayerCars(PlayerPitWall::GiveOrders);
}

bool HeadlessWeekend::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const auto start = std::chrono::steady_clock::now();
    // The limit counts from the present step: at step 900, 10 seconds allow steps up to 1200. A
    // fraction of a step is dropped.
    const int lastStep = steps + static_cast<int>(maxSeconds * kStepsPerSecond);
    while (!done() && steps < lastStep && !RaceSession::Current().finished) Step();
    report.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Asked once more, so a condition met on the very last step still counts as success.
    return done();
}

void HeadlessWeekend::RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

void HeadlessWeekend::RunToEnd() {
    RunFor(kLongestSessionSeconds);
    // Running out of time is recorded as a fault and does not throw, so the weekend carries on and
    // still gives a report.
    if (!RaceSession::Current().finished) report.faults.emplace_back("A session did not end");
}

WeekendReport HeadlessWeekend::FinishRace() {
    RunToEnd();
    const RaceSession& session = RaceSession::Current();
    report.laps = session.totalLaps;
    // Steps are counted from construction, so this takes in qualifying and the start sequence as
    // well as the race.
    report.simulatedSeconds = static_cast<double>(steps) / kStepsPerSecond;
    for (const DriverCar* car : session.cars) {
        report.cars.push_back(ReportOn(*car));
        report.cars.back().lap1Position = marshal.GetLap1Position(*car);
    }
    return report;
}

void HeadlessWeekend::SaveAndReload() {
    // References into the old game are void after this. The report, the marshal's notes and the
    // step count live in this object and carry on.
    Career::Load(Career::Save());
}

}  // namespace undercut
