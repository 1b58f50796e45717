/*
 * Takes one investigation at a time from opening to outcome. Add starts the timer, Update runs it
 * down and calls Decide, and the state returns to None once the outcome has been shown or the
 * drive-through is over. Until then, further records are dropped. A case without a penalty thus
 * lasts about 60 s, 40 for the investigation and 20 for the verdict.
 */
#include "model/race/cars/RaceControlRecordList.h"

#include "base/Archive.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

namespace {

constexpr float kInvestigationSeconds = 40;
constexpr float kVerdictSeconds = 20;

}  // namespace

RaceControlRecordList::RaceControlRecordList(DriverCar& owner) : car(owner) {}

void RaceControlRecordList::Add(const RaceControlPenalty& record) {
    if (HasEntries()) return;
    records.push_back(record);
    state = State::UnderInvestigation;
    timer = kInvestigationSeconds;
}

// Null once the case is closed, although old records stay in the list. Do not keep the pointer: a
// later Add may move the records.
const RaceControlPenalty* RaceControlRecordList::GetCurrent() const {
    return HasEntries() && !records.empty() ? &records.back() : nullptr;
}

RaceControlRecordList::State RaceControlRecordList::GetNoticeState() const {
    const bool owesPenalty = car->runState->OwesDriveThrough() && !car->lapTiming->finished &&
                             !car->drivingStateMachine->IsInRetirementStates();
    // Only an idle state is replaced, so a new investigation takes precedence over a penalty still
    // owed.
    return state == State::None && owesPenalty ? State::ServingPenalty : state;
}

void RaceControlRecordList::Update() {
    switch (state) {
        case State::None: break;
        case State::UnderInvestigation:
            timer -= GameClock::GetDeltaTime();
            if (timer <= 0) Decide();
            break;
        case State::NoFurtherAction:
            timer -= GameClock::GetDeltaTime();
            if (timer <= 0) state = State::None;
            break;
        case State::ServingPenalty:
            // The run status ends this state, not the timer.
            if (car->runState->GetStatus() != RunStatus::DriveThrough) state = State::None;
            break;
    }
}

void RaceControlRecordList::Decide() {
    // There is a record here because Add stores one before it opens the investigation.
    const RaceControlPenalty& record = records.at(records.size() - 1);
    timer = kVerdictSeconds;
    state = record.decision == RaceControlPenalty::Decision::Penalty ? State::ServingPenalty : State::NoFurtherAction;
    // The state is already set, so an Add made while the penalty is being applied would be
    // dropped.
    if (state == State::ServingPenalty) record.Apply(*car);
}

void RaceControlRecordList::Serialise(Archive& archive) {
    archive("records", records).Enum("state", state, State::ServingPenalty)("timer", timer);
}

}  // namespace undercut
