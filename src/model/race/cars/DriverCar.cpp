/*
 * Joins the parts of a driver's car and runs them together. Construction creates the parts first
 * and then ties them to the driver and the team car. Each Update lets them act in a fixed order
 * and moves the car at the end, while path and session events are passed on to the parts
 * concerned. A new race position feeds three things: the running position, a reference that is
 * held for a while, and a delayed message.
 */
#include "model/race/cars/DriverCar.h"

#include <algorithm>

#include "base/Archive.h"
#include "model/car/Car.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/CarIncidentLimits.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/cars/RaceControlRecordList.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingState.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/RaceMessageKind.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/CarStintLog.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/track/TrackPath.h"

namespace undercut {

namespace {

constexpr float kAttackBrakingFactor = 1.25f;
constexpr float kReferenceHoldSeconds = 60;
constexpr float kAnnounceAfterSeconds = 5;

}  // namespace

DriverCar::DriverCar()
    : lapTiming(std::make_unique<CarLapTiming>(*this)),
      runState(std::make_unique<CarRunState>(*this)),
      stintLog(std::make_unique<CarStintLog>()),
      incidentLimits(std::make_unique<CarIncidentLimits>(*this)),
      pitState(std::make_unique<CarPitState>()),
      raceControlRecords(std::make_unique<RaceControlRecordList>(*this)) {
    CreateComponents();
}

// Delegates to the default constructor, so the parts already exist when they are initialised and
// bound here.
DriverCar::DriverCar(int carId, int teamSeat, Driver& carDriver, Car& car) : DriverCar() {
    id = carId;
    seat = teamSeat;
    driver = Share(carDriver);
    teamCar = &car;
    name = carDriver.displayName;

    timeCosts->Initialise(*this);
    pathTracker->SelectPath(PathId::RacingLine);
    drivingStateMachine->SwitchTo(DrivingStateId::Racing);
    runState->Init();
    pitState->Bind(*this);
    stintLog->Bind(*this);
    CreateView();
}

UNDERCUT_SAVED_TYPE(DriverCar);

DriverCar::~DriverCar() = default;

Team& DriverCar::GetTeam() const {
    return teamCar->GetTeam();
}

bool DriverCar::IsPlayerCar() const {
    return driver->IsInPlayerTeam();
}

bool DriverCar::IsTeammateOf(const DriverCar& other) const {
    // A car is not its own team-mate. Teams are compared by address, not by name.
    return this != &other && &GetTeam() == &other.GetTeam();
}

void DriverCar::Update() {
    RaceCar::Update();
    // Runs on below zero, which is what SetPosition takes as the end of the hold.
    referenceCooldown -= GameClock::GetDeltaTime();
    lapTiming->Update();
    pathTracker->Advance();
    sessionStateMachine->Update();
    // Reads the lap timing, the path and the session state, so it comes after all three have been
    // updated.
    runState->Update();
    pitState->Update();
    raceControlRecords->Update();
    Move();
}

void DriverCar::OnFrame() {
    UpdateLapsDown();
}

void DriverCar::UpdateLapsDown() {
    const RaceSession& session = RaceSession::Current();
    lapsDown = 0;
    // Outside a race, or with no leader known, the zero set above stands.
    if (!session.IsRace() || !leaderCar) return;
    // Progress is a share of the whole race: 0.045 behind over 60 laps is 2.7, which is cut to 2
    // laps down.
    const float behind = leaderCar->pathTracker->GetRaceProgress() - pathTracker->GetRaceProgress();
    // The order is a second old at worst, so a car can be a little ahead of its leader.
    lapsDown = std::max(static_cast<int>(behind * static_cast<float>(session.totalLaps)), 0);
}

void DriverCar::SetPosition(int position) {
    // Must come before the running position is overwritten, because it compares the old place with
    // the new one.
    AnnouncePositionChange(position);
    if (!RaceSession::Current().HasState()) {
        referencePosition = position;
    } else if (position != referencePosition && referenceCooldown < 0) {
        // Takes the place held up to now, not the new one. A car going from 5th to 4th keeps 5 as
        // its reference, and further changes leave it alone until the hold has run out.
        referencePosition = runningPosition;
        referenceCooldown = kReferenceHoldSeconds;
    }
    runningPosition = position;
}

void DriverCar::AnnouncePositionChange(int position) {
    // Being put in line before the start is no change of place.
    if (!RaceSession::Current().HasState() || runningPosition == 0) {
        announcedPosition = position;
        announcePending = false;
        return;
    }
    // Remembers the place at the start of a wait, and each change during the wait starts the timer
    // again. A car that goes from 6th to 5th to 4th is reported once, as a gain from 6th, when it
    // has stayed 4th for the full time. If it falls back to 6th, the places match and nothing is
    // posted.
    if (!announcePending) announcedPosition = runningPosition;
    if (!announcePending || position != runningPosition) announceTimer = kAnnounceAfterSeconds;

    // Uses unscaled time, so a faster game speed does not shorten the wait.
    announceTimer -= GameClock::GetClampedUnscaledDelta();
    announcePending = announceTimer > 0;
    if (announcePending) return;

    // A lower number is a better place, so a remembered 6 above a running 4 is a gain.
    if (announcedPosition > runningPosition) {
        PostRaceMessage(runningPosition == 1 ? RaceMessageKind::NewLeader : RaceMessageKind::PlacesGained, *this,
                        carBehind.Get());
    } else if (announcedPosition < runningPosition) {
        PostRaceMessage(RaceMessageKind::PlacesLost, *this);
    }
}

float DriverCar::GetBrakingRate() const {
    switch (drivingStateMachine->GetCurrentId()) {
        case DrivingStateId::Attack: return RaceCar::GetBrakingRate() * kAttackBrakingFactor;
        // In a crash the requested braking replaces the usual rate altogether.
        case DrivingStateId::Crash: return requestedBraking;
        default: return RaceCar::GetBrakingRate();
    }
}

bool DriverCar::CanPass(const RaceCar& other) const {
    const bool otherIsLimping = other.timeCosts->anyComponentFlagged;
    // After the flag only a car with a flagged component may be passed.
    if (lapTiming->finished) return otherIsLimping;

    const DriverCar* rival = other.AsDriverCar();
    // The order binds only between the player's two cars on the same lap, and it lapses when the
    // other car has a flagged component. The pointer is tested first, as it is null when the other
    // is no driver's car.
    const bool heldByTeamOrder = rival && runState->GetTeamOrder() == TeamOrder::LetTeammatePass && !otherIsLimping &&
                                 IsPlayerCar() && rival->IsPlayerCar() &&
                                 lapTiming->GetLapCount() == rival->lapTiming->GetLapCount();
    if (heldByTeamOrder) return false;
    // A car whose own state forbids overtaking may still go by a rival that does not hold its
    // position.
    return drivingStateMachine->CanOvertake() || (rival && !rival->drivingStateMachine->holdsPosition);
}

void DriverCar::SetInTraffic(bool flag) {
    // Once the car has finished, the flag is frozen at its last value, whether set or clear.
    if (!lapTiming->finished) inTraffic = flag;
}

void DriverCar::OnSessionStateChanged(SessionState newState, SessionState oldState) {
    RaceCar::OnSessionStateChanged(newState, oldState);
    runState->OnSessionStateChanged(newState, oldState);
}

void DriverCar::OnPathPointReached(const TrackPathPoint& point) {
    RaceCar::OnPathPointReached(point);
    // Risk is added before the strategy sees the same point.
    incidentLimits->OnPathPoint(point.index);
    runState->strategy.OnPathPoint(point);
}

void DriverCar::OnStraightEntered(const TrackStraight& straight) {
    // Goes to whichever driving state is current, so the reaction changes with the state.
    drivingStateMachine->GetCurrent().OnStraightEntered(straight);
}

void DriverCar::OnCornerEntered(const TrackCorner& corner) {
    drivingStateMachine->GetCurrent().OnCornerEntered(corner);
}

void DriverCar::Serialise(Archive& archive) {
    // The base class comes first. The parts are archived through their pointers, so they must
    // exist by then, as the default constructor ensures.
    RaceCar::Serialise(archive);
    archive("driver", driver)("teamCar", teamCar).InRange("seat", seat, 0, 1)("gridSlot", gridSlot);
    archive("lapsDown", lapsDown)("speedTrapSpeed", speedTrapSpeed)("leaderCar", leaderCar)("carAhead", carAhead);
    archive("carBehind", carBehind)("lapTiming", *lapTiming)("runState", *runState)("stintLog", *stintLog);
    archive("incidentLimits", *incidentLimits)("pitState", *pitState)("raceControlRecords", *raceControlRecords);
    // The places and both timers are kept together, so a message that is still waiting and a
    // reference that is still held carry on after loading.
    archive("runningPosition", runningPosition)("referencePosition", referencePosition);
    archive("announcedPosition", announcedPosition)("referenceCooldown", referenceCooldown);
    archive("announceTimer", announceTimer)("announcePending", announcePending)("premadeResult", premadeResult);
}

}  // namespace undercut
