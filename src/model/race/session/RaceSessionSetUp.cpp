// Everything that RaceSession does before and after the cars run.

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Service.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/costs/CarTimeCost.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/TrackScene.h"
#include "model/race/timing/TimingPoint.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/weather/SessionWeather.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/calendar/WeekendSession.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"

namespace undercut {

// The weekend pointer is taken once, from the event that is current now. Advancing the calendar
// does not move it, so this has to be called again for each new weekend, as BeginWeekend and
// PrepareSession do.
void RaceSession::SetChampionship(Championship& newChampionship) {
    championship = &newChampionship;
    championship->standings.EnsureDriverEntries();
    weekend = &championship->GetCurrentEvent();
}

void RaceSession::Reset() {
    // All five signals are cleared here, while PrepareSession clears only fastestLapChanged and
    // stateChanged and so leaves the other three as they were between sessions.
    for (Signal<>* signal : {&fastestLapChanged, &leaderLapCompleted, &stateChanged, &sessionStarted, &sessionEnded})
        signal->Clear();
    ForgetCars();
    UnloadTrackScene();
    raceControl.Reset();
    championship = nullptr;
    weekend = nullptr;
    weather = nullptr;
    state = SessionState::NotStarted;
}

// The fastest-lap pointers go together with the cars and points, so that neither outlives the
// session it came from. SetUpTrack takes an empty car list as the sign of a new session and works
// out the lap count again.
void RaceSession::ForgetCars() {
    cars.clear();
    timingPoints.clear();
    fastestLapCar = nullptr;
    fastestLap = nullptr;
    messageBoard.Clear();
    messageList.Clear();
}

// A bound scene name without layouts is what a load leaves behind when a track was in use; with no
// name there is no track to bring back.
void RaceSession::OnLoaded() {
    if (!boundScene.empty()) {
        LoadTrack();
        SetUpTrack();
    }
    // Setting the track up works the range out again from whatever this process ran before the load.
    if (loadedPaceRange) CarTimeCost::RestoreRange(loadedPaceRange->first, loadedPaceRange->second);
    loadedPaceRange.reset();
}

void RaceSession::LoadTrack() {
    const Circuit& circuit = GetCircuit();
    const std::string scene = circuit.GetSceneName();
    // Both tests matter: after a load the name can already match while the layouts are still
    // absent. A different variant of the same scene needs no reload, since SetUpTrack selects the
    // layout.
    if (trackLayouts && scene == boundScene) return;
    UnloadTrackScene();
    trackLayouts = TrackLayouts::Load(scene, circuit.GetVariant());
    boundScene = scene;
    if (TrackScene* view = Service<TrackScene>::Find()) view->OnTrackBound();
}

void RaceSession::UnloadTrackScene() {
    // The view is told while the layouts still exist, and only if there are any, so a second call
    // in a row sends nothing.
    if (TrackScene* view = Service<TrackScene>::Find(); view && trackLayouts) view->OnTrackUnloading();
    trackLayouts.reset();
    boundScene.clear();
    trackVisible = false;
}

void RaceSession::SetUpTrack() {
    TrackLayouts& layouts = GetTrackLayouts();
    layouts.SetLayout(GetCircuit().GetVariant());
    // The same layouts are set up again for each session of a weekend, so earlier garages are
    // cleared first. Numbers then follow the standings from 0: the leading team gets garage 0, the
    // next garage 1.
    layouts.ClearGarages();
    int garage = 0;
    for (const Team* team : championship->standings.GetTeamsInOrder()) layouts.AssignGarage(garage++, team->id);

    // A race that is loaded in its middle keeps the distance that it began with.
    if (cars.empty()) totalLaps = DesignData::GetLapCount(GetCircuit().lengthMiles);
    // The range is computed from the layouts, so the variant must have been selected by now.
    CarTimeCost::ComputeRange(championship->GetTier(), layouts);
    if (TrackScene* view = Service<TrackScene>::Find()) view->OnTrackSetUp();
}

void RaceSession::SetTrackVisible(bool visible) {
    // Without a track the request is dropped, not remembered for the next one.
    if (!trackLayouts) return;
    trackVisible = visible;
    if (TrackScene* view = Service<TrackScene>::Find()) view->SetTrackVisible(visible);
}

TrackLayouts& RaceSession::GetTrackLayouts() const {
    return Required(trackLayouts);
}

// The order matters: the championship gives the weekend, forgetting the cars lets SetUpTrack
// choose a new lap count, and the track must be loaded before it is set up.
void RaceSession::PrepareSession() {
    SetChampionship(Game::PlayerChampionship());
    ForgetCars();
    fastestLapChanged.Clear();
    stateChanged.Clear();
    state = previousState = SessionState::NotStarted;
    finished = false;
    currentLap = 0;
    progress = orderTimer = bestPitStopTime = 0;
    sectorBests.fill(0);

    LoadTrack();
    SetUpTrack();
    kind = IsRace() ? SessionKind::Laps : SessionKind::Timed;
    totalTime = championship->rules.timedSessionLength;
    timeLeft = totalTime = GetTotalTime();

    const WeekendSession& current = weekend->GetCurrentSession();
    // Once the current session is completed, the race's weather is used in its place.
    weather = current.completed ? weekend->GetSession(SessionType::Race).weather : current.weather;
    weather->Prepare();
}

// Needs the layout and totalLaps from SetUpTrack. In a timed session the points stay
// default-constructed.
void RaceSession::BuildTimingPoints() {
    timingPoints.assign(GetTrackLayouts().GetCurrentLayout().GetPointCount(), {});
    if (IsRace()) {
        for (TimingPoint& point : timingPoints) point.Init(totalLaps);
    }
}

void RaceSession::FillCarsFromRegistry() {
    const auto& registered = Game::Current().raceCars->GetCars();
    cars.assign(registered.begin(), registered.end());
}

void RaceSession::FillGridFromResults() {
    const RaceCarRegistry& registry = *Game::Current().raceCars;
    cars.clear();
    const auto lineUp = [this](DriverCar* car) {
        // Null and already placed cars are skipped, so callers need not check. The slot is the
        // list's size after adding, hence counted from 1: if qualifying lists C then A and the
        // registry holds A, B, C, the slots are C 1, A 2, B 3.
        if (car && !Contains(cars, car)) {
            cars.emplace_back(car);
            car->gridSlot = Count(cars);
        }
    };

    if (const RaceResultList* qualifying = weekend->results.GetFirstList(SessionType::Timed)) {
        if (Count(qualifying->entries) != registry.GetCount())
            Log::Warning("Qualifying classified ", qualifying->entries.size(), " of ", registry.GetCount(), " cars");
        for (const RaceResultEntry& entry : qualifying->entries) {
            DriverCar* car = registry.FindCarOfDriver(*entry.driver);
            // A driver without a car in the registry is given one through the results instead; if
            // that car is already lined up, it keeps its earlier slot.
            lineUp(car ? car : ResultsHistory::FindGridCar(*entry.driver, qualifying->entries));
        }
    }
    // A car that qualifying gave no place starts from the back.
    for (const auto& car : registry.GetCars()) lineUp(car.get());

    // Linking and the change to the grid state wait until each car has its slot.
    RelinkOrder();
    for (const auto& car : registry.GetCars()) car->sessionStateMachine->ChangeStateById(CarSessionStateId::Grid);
}

void RaceSession::PrepareStart() {
    raceControl.Start();
    currentLap = 0;
    messageBoard.RegisterTriggers();
}

void RaceSession::Start() {
    // This goes out before the state changes, so a listener that reads the state here does not see
    // Running yet.
    sessionStarted.Emit();
    SetState(SessionState::Running);
    championship->PrepareCurrentWeekend(false);
}

}  // namespace undercut
