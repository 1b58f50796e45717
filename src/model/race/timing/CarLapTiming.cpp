/*
 * Keeps a car's clocks and turns its progress round the track into recorded laps. Update adds each
 * step to the lap, session and pit clocks, RecordSplits copies the lap clock at the end of a
 * sector, and CompleteLap records the lap if it counts, lets the car finish and starts a new
 * record. The flags of currentLap decide whether a lap is timed and how it is shown. Once finished
 * is set, no more laps, splits or stops are stored. In splits and best times, 0 means not set yet.
 */
#include "model/race/timing/CarLapTiming.h"

#include <algorithm>

#include "base/Archive.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/costs/CarInstructions.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/RaceMessageKind.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/CarStintLog.h"
#include "model/race/pit/SetupRunHistory.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/TimingPoint.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/tyres/TyreSet.h"
#include "text/Localisation.h"
#include "text/TimeFormatting.h"

namespace undercut {

namespace {

/// The last sector that has a split, or -1.
int FindLatestSector(const LapTimeRecord& lap) {
    int sector = kSectorCount - 1;
    while (sector >= 0 && lap.splits[sector] == 0) --sector;
    return sector;
}

void ClearLapFlags(LapTimeRecord& lap) {
    lap.isInLap = lap.isOutLap = lap.isStartLap = false;
}

const CarLapTiming* FindTimingAt(int position) {
    const auto& order = RaceSession::Current().cars;
    // Positions count from 1, so the leader is entry 0. An empty order gives null, which the gap
    // methods answer with 0.
    return order.empty() ? nullptr : order.at(position - 1)->lapTiming.get();
}

}  // namespace

void PitStopRecord::Serialise(Archive& archive) {
    archive("lapNumber", lapNumber)("positionIn", positionIn)("positionOut", positionOut)("plannedTime", plannedTime);
    archive("pitLaneTime", pitLaneTime)("stationaryTime", stationaryTime)("tyresChanged", tyresChanged);
}

CarLapTiming::CarLapTiming(DriverCar& owner) : currentLap(std::make_shared<LapTimeRecord>()), car(owner) {}

void CarLapTiming::Update() {
    const RaceSession& session = RaceSession::Current();
    if (session.HasState() && !car->drivingStateMachine->IsCrashedOrStopped()) RunClocks();
    // Cars still on a lap get their finish from CompleteLap. Of those in the pits, which are
    // handled here, all finish at once outside the race, but in the race only the retiring ones
    // do.
    if (!session.IsFinishing() || finished) return;

    if (car->sessionStateMachine->IsInPitCategory()) {
        if (!session.IsRace() || car->drivingStateMachine->IsInRetirementStates()) Finish();
    } else if (!session.IsRace() && currentLap->isOutLap && car->runState->GetStatus() != RunStatus::CalledIn) {
        // CompleteLap would finish this car at the line before it could begin a timed lap, so it
        // is sent back. The status test passes over a car that is already called in.
        car->runState->CallIn();
    }
}

void CarLapTiming::RunClocks() {
    const float stepTime = GameClock::GetDeltaTime();
    const CarSessionStateMachine& logistics = *car->sessionStateMachine;
    currentLap->lapTime += stepTime;
    if (!finished && !car->drivingStateMachine->IsInRetirementStates()) sessionTime += stepTime;
    if (logistics.IsInPitCategory()) currentPitStop.pitLaneTime += stepTime;
    if (logistics.GetCategory() == CarCategory::Box) currentPitStop.stationaryTime += stepTime;
}

void CarLapTiming::Finish() {
    car->SetInTraffic(false);
    // From here IsLapTimed answers false, so a lap that should count must be recorded before this
    // call, as CompleteLap does.
    finished = true;
    car->timeCosts->tyre.HoldForecast();
    car->timeCosts->fuel.SetMode(FuelMode::Low);
    car->timeCosts->drivingStyle.SetMode(DrivingStyle::BackUp);
    car->moving = false;
}

void CarLapTiming::OnRacingLinePoint(int pointIndex) {
    if (finished) return;
    if (started && !car->drivingStateMachine->IsInRetirementStates()) ++pointsPassed;
    currentTimingPoint = pointIndex;
    RaceSession& session = RaceSession::Current();
    if (session.IsRace()) session.GetTimingPoint(pointIndex).RecordPassage(*car);
}

bool CarLapTiming::IsLapTimed() const {
    if (finished || currentLap->isStartLap) return false;
    // In the race, out-laps and laps through the pits count too. Elsewhere a lap counts only if
    // the car is out of the pits and not on an out-lap.
    return RaceSession::Current().IsRace() || (!car->sessionStateMachine->IsInPitCategory() && !currentLap->isOutLap);
}

bool CarLapTiming::IsOnInLap() const {
    if (!currentLap->isInLap) return false;
    if (RaceSession::Current().IsRace() || finished || !car->pathTracker->IsOnRacingLine()) return true;
    const CarRunState& run = *car->runState;
    return run.IsHeadingIn() || run.IsFinished();
}

void CarLapTiming::RecordSplits() {
    const int sector = FindLatestSector(*currentLap) + 1;
    if (sector == kSectorCount || !IsLapTimed()) return;

    // Splits count from the start of the lap: 31 and then 64 seconds mean that the second sector
    // took 33.
    const float split = currentLap->splits[sector] = currentLap->lapTime;
    lastSplitDelta = HasLaps() ? split - GetLastLap()->splits[sector] : 0;
    if (split < bestSplits[sector] || bestSplits[sector] == 0) {
        bestSplits[sector] = split;
        RaceSession::Current().RecordSectorBest(*car, sector, bestSplits);
    }
    lastSector = sector;
}

void CarLapTiming::CompleteLap() {
    if (finished) return;
    started = true;

    if (currentLap->isOutLap && car->pathTracker->IsOnRacingLine())
        PostRaceMessage(RaceMessageKind::FlyingLapStarted, *car);
    lastLapWasOutLap = currentLap->isOutLap;
    if (IsLapTimed()) RecordLap();

    RaceSession& session = RaceSession::Current();
    // Checked after RecordLap, so the lap just ended is included: in a race of 50 laps, the first
    // car to record its 50th begins the finish and takes the flag below. The others take it at
    // their next crossing, however many laps they have.
    if (session.IsRace() && GetLapCount() >= session.totalLaps) session.BeginFinish();
    if (session.IsFinishing()) {
        Finish();
        finishLap = currentLap;
    }
    StartNextLap();
}

void CarLapTiming::RecordLap() {
    // Closes the last sector before the lap joins laps; afterwards lastSplitDelta would compare
    // the lap with itself and be 0.
    RecordSplits();
    laps.push_back(currentLap);
    car->stintLog->CountLap();
    Game::Current().setupRuns->RecordLap(*car, currentLap->lapTime, car->pitState->GetTyres().condition);
    if (GetBestLapTime() == 0 || currentLap->lapTime < GetBestLapTime()) RecordBestLap();

    RaceSession& session = RaceSession::Current();
    // CompleteLap calls BeginFinish only after this, so the leader's final lap still emits.
    if (session.IsRace() && !session.IsFinishing() && session.GetLeader() == car.Get())
        session.leaderLapCompleted.Emit();
}

void CarLapTiming::RecordBestLap() {
    bestLap = currentLap;
    bestLapNumber = GetLapCount();
    bestLapTyres = car->pitState->current;

    RaceSession& session = RaceSession::Current();
    // Must come before the comparison with fastestLapCar, or a car that takes the fastest lap from
    // another would be announced with a personal best only.
    session.RecordFastestLap(*car);
    if (!session.IsRace()) {
        session.RefreshStandings();
        session.RelinkOrder();
    }
    const bool isFastest = session.fastestLapCar.Get() == car.Get();
    PostRaceMessage(isFastest ? RaceMessageKind::FastestLap : RaceMessageKind::PersonalBestLap, *car);
}

void CarLapTiming::StartNextLap() {
    const bool isRace = RaceSession::Current().IsRace();
    // An in-lap that missed the pit entry goes on, and any flying lap of the timed session may be the run's last.
    const bool headsIn =
        (currentLap->isInLap && car->pathTracker->IsOnRacingLine()) || (!isRace && !currentLap->isOutLap);
    // If the lap was recorded, laps holds the same object, so the stored lap loses the flag too.
    // This has to happen before currentLap is replaced.
    if (headsIn) currentLap->isInLap = false;

    currentLap = std::make_shared<LapTimeRecord>();
    currentLap->isInLap = headsIn;
    // Clears the in-lap flag that may just have been set: a car that ends its lap in the pits
    // drives an out-lap next.
    if (!isRace && car->sessionStateMachine->IsInPitCategory()) MarkOutLap();
}

void CarLapTiming::MarkInLap() {
    ClearLapFlags(*currentLap);
    currentLap->isInLap = true;
}

void CarLapTiming::MarkOutLap() {
    ClearLapFlags(*currentLap);
    currentLap->isOutLap = true;
}

void CarLapTiming::MarkStartLap() {
    ClearLapFlags(*currentLap);
    currentLap->isStartLap = true;
}

void CarLapTiming::BeginPitStop() {
    // The other fields go back to their defaults, so the pit clocks in RunClocks start from 0.
    // After 12 recorded laps the stop belongs to lap 13.
    currentPitStop = {.lapNumber = GetLapCount() + 1, .positionIn = car->GetPosition()};
}

void CarLapTiming::EndPitStop() {
    currentPitStop.positionOut = car->GetPosition();
    // After the flag, a stop is not stored and starts no new stint or run.
    if (finished) return;
    car->stintLog->AddStint(car->runState->strategy.pitReason, currentPitStop.tyresChanged);
    Game::Current().setupRuns->StartRun(*car);
    pitStops.push_back(currentPitStop);
}

void CarLapTiming::SubmitPitStopTime() {
    lastPitStopTime = currentPitStop.stationaryTime;
    RaceSession::Current().RecordPitStopTime(*car, lastPitStopTime);
}

const LapTimeRecord* CarLapTiming::GetLastLap() const {
    return laps.empty() ? nullptr : laps.back().get();
}

const LapTimeRecord* CarLapTiming::GetLastRegularLap() const {
    const auto found = std::find_if(laps.rbegin(), laps.rend(), [](const auto& lap) { return lap->IsRegularLap(); });
    return found == laps.rend() ? nullptr : found->get();
}

float CarLapTiming::GetBestLapTime() const {
    return bestLap ? bestLap->lapTime : 0;
}

float CarLapTiming::GetTotalLapTime() const {
    float total = 0;
    for (const auto& lap : laps) total += lap->lapTime;
    return total;
}

int CarLapTiming::GetNextSector() const {
    return (lastSector + 1) % kSectorCount;
}

float CarLapTiming::GetShownSplit(int sector) const {
    const bool isRace = RaceSession::Current().IsRace();
    if (!isRace && (currentLap->isOutLap || car->sessionStateMachine->IsInPitCategory())) return 0;
    // From the first split on, the current lap is shown and sectors still to come give 0. Until
    // then the last lap stays up, except outside the race after an out-lap.
    if (currentLap->splits[0] != 0) return currentLap->splits.at(sector);
    return HasLaps() && (isRace || !lastLapWasOutLap) ? GetLastLap()->splits.at(sector) : 0;
}

SectorRating CarLapTiming::GetSectorRating(int sector) const {
    const float split = GetShownSplit(sector);
    if (split == 0) return SectorRating::None;
    // An exact comparison works because RecordSplits puts the same float into both arrays.
    if (split != bestSplits.at(sector)) return SectorRating::Normal;
    return split == RaceSession::Current().GetSectorBest(sector) ? SectorRating::SessionBest
                                                                 : SectorRating::PersonalBest;
}

float CarLapTiming::GetGapToCar(int position) const {
    const RaceSession& session = RaceSession::Current();
    const int sector = FindLatestSector(*currentLap);
    if (!session.IsRace() && (currentLap->isOutLap || (lastLapWasOutLap && sector < 0))) return 0;
    const CarLapTiming* reference = FindTimingAt(position);
    if (!reference) return 0;

    if (!session.fastestLapCar) {
        // Until a car holds the fastest lap, only position 1 gets a gap, measured against the
        // session's best for the sector.
        return position == 1 && sector >= 0 ? currentLap->splits[sector] - session.GetSectorBest(sector) : 0;
    }
    if (!reference->bestLap) return 0;
    if (sector >= 0) return currentLap->splits[sector] - reference->bestLap->splits[sector];
    if (!HasLaps()) return 0;
    // The car would be measured against its own lap and get 0. It shows its lead instead, as a
    // negative gap: -0.3 when the car behind trails by 0.3.
    if (reference == this && laps.back() == bestLap && car->carBehind) return -car->carBehind->lapTiming->gapAhead;
    return GetLastLap()->splits.back() - reference->bestLap->splits.back();
}

float CarLapTiming::GetGapToPosition(int position) const {
    const CarLapTiming* reference = FindTimingAt(position);
    // Gaps of 12.5 and 10 seconds to the leader give 2.5; a car ahead of the reference gets a
    // negative value.
    return reference ? gapToLeader - reference->gapToLeader : 0;
}

std::string CarLapTiming::GetStatusText() const {
    const CarSessionStateMachine& logistics = *car->sessionStateMachine;
    const bool inPits = logistics.IsInPitCategory();
    // Relies on the order of CarSessionStateId: pit states up to FromGarage count as in the
    // garage, so the place of a new state in the enum matters.
    if (inPits && logistics.GetCurrentId() <= CarSessionStateId::FromGarage)
        return Localisation::GetText("Race.Status.InGarage");
    if (!RaceSession::Current().IsRace()) {
        if (IsOnInLap()) return Localisation::GetText("Race.Status.InLap");
        if (currentLap->isOutLap || inPits) return Localisation::GetText("Race.Status.OutLap");
    }
    if (logistics.IsState(CarSessionStateId::OnTrack)) return GameUtility::FormatLapTime(true, currentLap->lapTime);
    if (logistics.IsState(CarSessionStateId::Grid)) return GameUtility::FormatLapTime(true, 0);
    return {};
}

bool CarLapTiming::IsPastViewTimingPoint() const {
    return currentTimingPoint > RaceSession::Current().GetTrackLayouts().pitEntryIndex;
}

void CarLapTiming::Serialise(Archive& archive) {
    // finishLap and bestLap can share their record with laps, and GetGapToCar compares the
    // pointers, so the sharing is part of the state.
    archive("laps", laps)("currentLap", currentLap)("finishLap", finishLap)("bestLap", bestLap);
    archive("bestLapTyres", bestLapTyres)("bestLapNumber", bestLapNumber)("bestSplits", bestSplits);
    archive.InRange("lastSector", lastSector, 0, kSectorCount - 1)("lastSplitDelta", lastSplitDelta);
    archive("lastLapWasOutLap", lastLapWasOutLap)("pitStops", pitStops)("currentPitStop", currentPitStop);
    archive("lastPitStopTime", lastPitStopTime)("pointsPassed", pointsPassed);
    archive("currentTimingPoint", currentTimingPoint)("sessionTime", sessionTime)("started", started);
    archive("finished", finished)("gapToLeader", gapToLeader)("gapAhead", gapAhead)("gapBehind", gapBehind);
}

}  // namespace undercut
