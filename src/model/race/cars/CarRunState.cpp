/*
 * Keeps a car's run status and turns it into movement and pit work. Update first applies a
 * held-back request while the car is on the racing line, then acts on the current status. Apart
 * from loading, the status changes only through SetStatus, which also plans the pit jobs, picks or
 * cancels the way to the pit entry and marks in-laps. Jobs are planned when added and again when
 * service begins, and the pit exit clears them.
 */
#include "model/race/cars/CarRunState.h"

#include <algorithm>
#include <utility>

#include "base/Archive.h"
#include "base/MathUtility.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/RaceMessageKind.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/steering/CarRaceState.h"
#include "model/race/steering/CarRaceStatePaths.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tyres/TyreSet.h"

namespace undercut {

namespace {

constexpr int kTimedRunFuelLaps = 3;
constexpr int kGridFuelReserveLaps = 2;

bool IsWayIn(RunStatus status) {
    return status == RunStatus::PitRequested || status == RunStatus::CalledIn;
}

}  // namespace

CarRunState::CarRunState(DriverCar& owner) : car(owner) {}

void CarRunState::Init() {
    strategy.Bind(*car);
}

void CarRunState::Update() {
    if (car->pathTracker->IsOnRacingLine()) ApplyRequestedStatus();

    switch (status) {
        case RunStatus::Idle: UpdateIdle(); break;
        case RunStatus::PitRequested:
            SendToPitEntry();
            // Comes after the car is sent in, because ending the run clears the status and so
            // cancels that path again.
            if (RaceSession::Current().IsFinishing()) EndRun();
            break;
        case RunStatus::CalledIn:
        case RunStatus::DriveThrough: SendToPitEntry(); break;
        case RunStatus::InService:
            // The car stays in service until the stop is over, then is sent out and loses its
            // status in the same update.
            if (!car->pitState->IsStopUnderWay()) {
                LeaveBox();
                ClearStatus();
            }
            break;
        case RunStatus::Retired: break;
    }
}

void CarRunState::UpdateIdle() {
    if (car->sessionStateMachine->IsInPitCategory()) return;

    const CarDrivingStateMachine& driving = *car->drivingStateMachine;
    // A car that breaks down on its way out of the pits has lost its call at the pit exit.
    const bool broken = driving.IsInDamagedState();
    // A car in a retirement state is not called in for having finished; damage is judged
    // separately above.
    const bool tookFlag = car->lapTiming->finished && !driving.IsInRetirementStates();
    // Outside races a player's car is also called in when its fuel is gone or its planned laps are
    // done.
    const bool runIsOver =
        !RaceSession::Current().IsRace() && car->IsPlayerCar() && (car->timeCosts->fuel.IsEmpty() || IsFinished());
    if (broken || tookFlag || runIsOver) CallIn();
}

void CarRunState::SendToPitEntry() {
    if (car->pathTracker->IsOnRacingLine())
        car->raceState->GetComponent<CarRaceStatePaths>().SendToPath(PathId::PitEntry);
}

// Idle is a request rather than a certain result: it becomes DriveThrough when a penalty can be
// served now. The steps up to the assignment still see the old status.
void CarRunState::SetStatus(RunStatus newStatus) {
    if (newStatus == RunStatus::Idle) {
        // Must run before the status is overwritten. A call that is withdrawn leaves the current
        // lap an ordinary one again.
        if (status == RunStatus::CalledIn) car->lapTiming->currentLap->isInLap = false;
        if (CanServeDriveThrough()) newStatus = RunStatus::DriveThrough;
    }
    // Runs before the new status is stored. An EndOfRun job clears the status from inside this
    // call, and the assignment below then still leaves the car InService.
    if (newStatus == RunStatus::InService) ExecutePitJobs();

    previousStatus = status;
    status = newStatus;

    if (IsWayIn(status)) {
        SendToPitEntry();
    } else if (status != RunStatus::Retired) {
        // DriveThrough passes here as well; the next Update sends the car to the pit entry. A
        // retired car keeps its path.
        car->raceState->GetComponent<CarRaceStatePaths>().Cancel();
    }
    // A car in a retirement state keeps its driving state, and its lap is not marked.
    if (status == RunStatus::CalledIn && !car->drivingStateMachine->IsInRetirementStates()) {
        car->drivingStateMachine->SwitchTo(DrivingStateId::UntimedLap);
        car->lapTiming->MarkInLap();
    }
}

bool CarRunState::CanServeDriveThrough() const {
    return OwesDriveThrough() && RaceSession::Current().state == SessionState::Running &&
           car->pathTracker->GetCurrentPathId() != PathId::GaragePathA &&
           !car->drivingStateMachine->IsInRetirementStates();
}

void CarRunState::RequestPitStop() {
    // A retired car keeps its status and only notes the wish, which is applied once it is Idle on
    // the racing line. Any other car takes the new status at once.
    if (!RequestStatusIfIn(RunStatus::PitRequested, {RunStatus::Retired})) SetStatus(RunStatus::PitRequested);
}

bool CarRunState::IsHeadingIn() const {
    return IsWayIn(status);
}

bool CarRunState::RequestStatusIfIn(RunStatus wanted, std::initializer_list<RunStatus> statuses) {
    // Returns false and leaves an earlier request untouched when the current status is not in the
    // list.
    if (std::ranges::find(statuses, status) == statuses.end()) return false;
    requestedStatus = wanted;
    return true;
}

void CarRunState::ApplyRequestedStatus() {
    // The exchange empties the request as it is read, so it takes effect once. While another
    // status holds, the request waits.
    if (status == RunStatus::Idle && requestedStatus != RunStatus::Idle)
        SetStatus(std::exchange(requestedStatus, RunStatus::Idle));
}

bool CarRunState::IsHeadingInRequested() const {
    return IsWayIn(requestedStatus);
}

void CarRunState::SetFinishLap(int laps) {
    runLaps = laps;
    // Counted from the laps already recorded: 3 more laps after 5 give finish lap 8.
    finishLap = car->lapTiming->GetLapCount() + laps;
}

bool CarRunState::IsFinished() const {
    // True only while the count equals the finish lap; with finish lap 8 it is false at 7 and at
    // 9.
    return finishLap != 0 && finishLap == car->lapTiming->GetLapCount();
}

void CarRunState::LeaveBox() {
    car->sessionStateMachine->ChangeStateById(CarSessionStateId::FromGarage);
}

void CarRunState::AddPitJob(PitJob job) {
    pitJobs.push_back(job);
    if (job == PitJob::Repair) {
        // A repair is only flagged at the pit state; planning it later does nothing more.
        car->pitState->repairRequested = true;
    } else {
        PlanJob(job);
    }
}

bool CarRunState::HasPitJob(PitJob job) const {
    return std::ranges::find(pitJobs, job) != pitJobs.end();
}

void CarRunState::ExecutePitJobs() {
    // Ending the run empties the list under way.
    for (std::size_t i = 0; i < pitJobs.size(); ++i) PlanJob(pitJobs[i]);
}

void CarRunState::PlanJob(PitJob job) {
    switch (job) {
        case PitJob::Tyres:
            // Choosing tyres also plans fuel, so a Tyres job needs no Fuel job beside it.
            car->pitState->SetPlannedTyreSet(strategy.ChooseTyreSet());
            PlanFuel();
            break;
        case PitJob::Fuel: PlanFuel(); break;
        case PitJob::EndOfRun: EndRun(); break;
        case PitJob::Repair: break;
    }
}

void CarRunState::PlanFuel() {
    if (RaceSession::Current().IsRace()) {
        RequestRaceFuel();
    } else {
        car->pitState->RequestFuel(kTimedRunFuelLaps);
    }
}

void CarRunState::RequestRaceFuel() {
    const int laps = strategy.GetFuelLaps();
    // Once the session has a state, fuel is requested from the pit state. Before that it is set
    // directly with two laps in reserve, so a plan of 20 laps gives fuel for 22.
    if (RaceSession::Current().HasState()) {
        car->pitState->RequestFuel(laps);
    } else {
        car->timeCosts->fuel.SetFuelForLaps(laps + kGridFuelReserveLaps);
    }
}

void CarRunState::EndRun() {
    // On tyres of zero condition the run is not ended, so the pit jobs and a pending call to the
    // pits stay in force.
    if (MathUtility::IsZero(car->pitState->GetTyres().condition)) return;
    pitJobs.clear();
    ClearStatus();
}

void CarRunState::RecordCompoundUsed() {
    usedCompounds.push_back(car->pitState->GetTyres().compound);
}

void CarRunState::SetTeamOrder(TeamOrder order) {
    if (order == teamOrder) return;
    teamOrder = order;
    teamOrderChanged = true;
}

void CarRunState::OnRunStarted() {
    ++runsStarted;
    // A car that is busy with another instruction keeps it; the debt is counted and is looked at
    // again when the status next returns to Idle.
    if (status == RunStatus::Idle && CanServeDriveThrough()) SetStatus(RunStatus::DriveThrough);
}

void CarRunState::OnSessionStateChanged(SessionState newState, SessionState oldState) {
    // A penalty is served under green only. A stop that is already called comes first.
    if (newState != SessionState::Running && status == RunStatus::DriveThrough && car->pathTracker->IsOnRacingLine()) {
        // Only the instruction is dropped. The count of owed runs stays, so the penalty comes back
        // when it can be served.
        ClearStatus();
    } else if (status == RunStatus::Idle && CanServeDriveThrough()) {
        SetStatus(RunStatus::DriveThrough);
    }

    const auto isNeutralised = [](SessionState state) {
        return state == SessionState::SafetyCar || state == SessionState::Stoppage;
    };
    // Both the start and the end of a neutralised phase call for new instructions.
    if (isNeutralised(newState) || isNeutralised(oldState)) strategy.UpdateInstructions();
}

void CarRunState::OnPitExit() {
    pitJobs.clear();
    // The debt must shrink before the status is cleared, since clearing looks at it. With two runs
    // owed, one is left and DriveThrough may be set again; with one, the car becomes Idle.
    if (status == RunStatus::DriveThrough && OwesDriveThrough()) --runsStarted;
    ClearStatus();
    PostRaceMessage(RaceMessageKind::Rejoined, *car);
    if (!car->IsPlayerCar()) strategy.RollExtraTyreLap();
}

void CarRunState::Serialise(Archive& archive) {
    archive("strategy", strategy)("usedCompounds", usedCompounds)("teamOrderChanged", teamOrderChanged);
    // The last enumerator is passed as the upper bound, so a status added after Retired must be
    // named here too.
    archive.Enum("status", status, RunStatus::Retired).Enum("requestedStatus", requestedStatus, RunStatus::Retired);
    archive.Enum("previousStatus", previousStatus, RunStatus::Retired);
    archive.Enum("teamOrder", teamOrder, TeamOrder::LetTeammatePass)("pitJobs", pitJobs)("finishLap", finishLap);
    archive("runsStarted", runsStarted)("runLaps", runLaps);
}

}  // namespace undercut
