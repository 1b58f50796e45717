#pragma once

#include <initializer_list>
#include <vector>

#include "base/Ref.h"
#include "model/race/cars/CarStates.h"
#include "model/race/pit/PitStrategy.h"
#include "model/race/session/SessionTypes.h"
#include "model/race/tyres/TyreTypes.h"

namespace undercut {

class Archive;
class DriverCar;

/// A car's standing instruction (stay out, pit, come in, retire) and the jobs for its next stop.
class CarRunState {
public:
    explicit CarRunState(DriverCar& owner);

    void Init();
    void Update();

    // The run status.
    RunStatus GetStatus() const { return status; }
    RunStatus GetPreviousStatus() const { return previousStatus; }
    /// A car that still owes a drive-through gets that instead of Idle.
    void SetStatus(RunStatus newStatus);
    void CallIn() { SetStatus(RunStatus::CalledIn); }
    void ClearStatus() { SetStatus(RunStatus::Idle); }
    void RequestPitStop();
    bool IsHeadingIn() const;

    // A status held back until the car is on the track with nothing else to do.
    bool RequestStatusIfIn(RunStatus wanted, std::initializer_list<RunStatus> statuses);
    void ApplyRequestedStatus();
    void ClearRequestedStatus() { requestedStatus = RunStatus::Idle; }
    bool IsHeadingInRequested() const;

    // Runs of the timed session.
    /// Ends the run after this many more recorded laps.
    void SetFinishLap(int laps);
    int GetFinishLap() const { return finishLap; }
    /// The laps that the run last planned was given, however many the car had done before it.
    int GetRunLaps() const { return runLaps; }
    /// The run has reached its finish lap.
    bool IsFinished() const;
    /// Sends the car out of its garage.
    void LeaveBox();

    // Pit jobs.
    /// Notes the job and plans it at once.
    void AddPitJob(PitJob job);
    bool HasPitJob(PitJob job) const;
    void RequestRaceFuel();
    void RecordCompoundUsed();

    TeamOrder GetTeamOrder() const { return teamOrder; }
    void SetTeamOrder(TeamOrder order);

    // Penalties.
    /// Adds a run down the pit lane to what the car owes.
    void OnRunStarted();
    bool OwesDriveThrough() const { return runsStarted > 0; }

    void OnSessionStateChanged(SessionState newState, SessionState oldState);
    void OnPitExit();
    void Serialise(Archive& archive);

    PitStrategy strategy;
    std::vector<TyreCompoundType> usedCompounds;
    bool teamOrderChanged = false;

private:
    void UpdateIdle();
    bool CanServeDriveThrough() const;
    void SendToPitEntry();
    void ExecutePitJobs();
    void PlanJob(PitJob job);
    void PlanFuel();
    void EndRun();

    Ref<DriverCar> car;
    RunStatus status = RunStatus::Idle;
    RunStatus requestedStatus = RunStatus::Idle;
    RunStatus previousStatus = RunStatus::Idle;
    TeamOrder teamOrder = TeamOrder::Race;
    std::vector<PitJob> pitJobs;
    int finishLap = 0;  // 0 while the run has no end.
    int runLaps = 0;
    int runsStarted = 0;  // Drive-throughs still owed.
};

}  // namespace undercut
