/*
 * Moves a session on step by step, from its clock or lap count through the chequered flag to the
 * final order. The running order is the order of `cars`: the sorting methods rearrange it, and
 * RelinkOrder then turns it into positions and links between neighbours. The finish has two
 * stages: BeginFinish shows the flag, and EndSession closes the session once each car has
 * finished. Records of sectors, laps and stops are kept alongside.
 */
#include "model/race/session/RaceSession.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Math.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/costs/CarTimeCost.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/SessionOrder.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/timing/TimingPoint.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/weather/SessionWeather.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/calendar/WeekendSession.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "text/TextValues.h"
#include "text/TimeFormatting.h"

#include <algorithm>
#include <limits>

namespace undercut {

namespace {

constexpr float kEstimatedLapSeconds = 120;

/// Links are set on every step but seldom change, and copying a Ref is dearer than comparing it.
void Relink(Ref<DriverCar>& link, DriverCar* car) {
    if (link != car) link = car;
}

}  // namespace

RaceSession::RaceSession() = default;
RaceSession::~RaceSession() = default;

void RaceSession::Step() {
    if (HasState()) {
        raceControl.Step();
        if (kind == SessionKind::Laps)
            UpdateCurrentLap();
        else
            UpdateTimeLeft();
        // The session can still be in its finishing state on later steps; EndSession returns early
        // then, so the results are handled once.
        if (IsFinishing() &&
            std::ranges::all_of(cars, [](const Ref<DriverCar>& car) { return car->lapTiming->finished; }))
            EndSession();
        // Comes after the updates above because they may have sorted the cars again.
        RelinkOrder();
        if (!finished) weather->Evaluate(GetProgress());
    }
    messageBoard.Update();
    messageList.Update();
}

void RaceSession::UpdateCurrentLap() {
    // The leader is on the lap after those completed: 9 done means lap 10. The cap keeps a leader
    // who has done all 50 laps at 50. A leader must exist.
    const int lap = std::min(Required(GetLeader()).lapTiming->GetLapCount() + 1, totalLaps);
    const bool isNewLap = lap != currentLap && lap != 1;
    currentLap = lap;
    if (isNewLap) messageList.Add(RaceMessageKind::NewLap);
}

void RaceSession::UpdateTimeLeft() {
    // Stopping at exactly 0 is what lets the next line test for equality.
    timeLeft = std::max(timeLeft - GameClock::GetDeltaTime(), 0.0f);
    if (timeLeft == 0 && !IsFinishing()) BeginFinish();
}

// Both states are stored before the signal, so listeners and cars see the new one in place.
// Setting the same state again tells nobody.
void RaceSession::SetState(SessionState newState) {
    if (newState == state) return;
    previousState = std::exchange(state, newState);
    stateChanged.Emit();
    for (DriverCar* car : cars) car->OnSessionStateChanged(newState, previousState);
}

// A finished race keeps its order, while other sessions can still be sorted by best lap.
void RaceSession::RefreshStandings() {
    const RaceCarRegistry& registry = *Game::Current().raceCars;
    if (!IsRace())
        SessionOrder::SortByBestLap(registry, cars);
    else if (!finished)
        SessionOrder::SortByRaceOrder(registry, cars);
}

// The timer starts at 0, so the first tick of any length sorts at once.
void RaceSession::TickStandings(float seconds) {
    orderTimer -= seconds;
    if (orderTimer < 0 && !finished) {
        RefreshStandings();
        orderTimer = 1;
    }
}

void RaceSession::RelinkOrder() {
    const int count = Count(cars);
    for (int i = 0; i < count; ++i) {
        DriverCar& car = *cars[i];
        car.SetPosition(i + 1);
        Relink(car.leaderCar, cars.front());
        Relink(car.carAhead, i > 0 ? cars[i - 1].Get() : nullptr);
        Relink(car.carBehind, i + 1 < count ? cars[i + 1].Get() : nullptr);
    }
}

void RaceSession::BeginFinish() {
    if (!IsFinishing()) {
        // The order may be up to a second old, and the banner must name the car that has just won.
        RefreshStandings();
        messageList.Add(RaceMessageKind::ChequeredFlag, Required(GetLeader()));
    }
    SetState(SessionState::Finishing);
    messageBoard.OnSessionFinishing();
}

void RaceSession::EndSession() {
    if (finished) return;
    // Must come before `finished` is set, or RefreshStandings would skip the last sort of a race.
    RefreshStandings();
    finished = true;
    sessionEnded.Emit();
    messageBoard.OnSessionEnded();
    championship->FinishCurrentSession();
    timingPoints.clear();
}

// Splits run from the start of the lap, so with splits of 28 and 61 seconds the second sector took
// 33. The record is held and compared as a split, while the messages give the time of the sector
// alone. A best of 0 means that none is set.
void RaceSession::RecordSectorBest(const DriverCar& car, int sector, const std::array<float, kSectorCount>& splits) {
    const float split = At(splits, sector);
    const float sectorTime = sector > 0 ? split - splits[sector - 1] : split;
    float& best = sectorBests[sector];
    if (best == 0 || split < best) {
        best = split;
        messageList.Add(RaceMessageKind::SessionBestSector, car, sector + 1, sectorTime);
    } else if (car.IsPlayerCar()) {
        messageList.Add(RaceMessageKind::PersonalBestSector, car, sector + 1, sectorTime);
    }
}

void RaceSession::RecordFastestLap(DriverCar& car) {
    // An equal time doesn't take the record from its holder.
    if (fastestLap && car.lapTiming->GetBestLapTime() >= fastestLap->lapTime) return;
    fastestLapCar = &car;
    fastestLap = car.lapTiming->bestLap;
    fastestLapChanged.Emit();
}

void RaceSession::RecordPitStopTime(const DriverCar& car, float seconds) {
    // The first stop sets the mark without a message, as it has nothing to beat.
    if (bestPitStopTime == 0) {
        bestPitStopTime = seconds;
    } else if (seconds < bestPitStopTime) {
        bestPitStopTime = seconds;
        messageList.Add(RaceMessageKind::FastestPitStop, car, seconds);
    }
}

float RaceSession::GetSectorBest(int sector) const {
    return At(sectorBests, sector);
}

bool RaceSession::IsFirstRaceOfCareer() const {
    const Game& game = Game::Current();
    return !game.IsSingleEvent() && championship && championship->IsPlayerChampionship() &&
           championship->currentEventIndex == 0 && game.clock->IsFirstYear();
}

Circuit& RaceSession::GetCircuit() const {
    return *weekend->circuit;
}

float RaceSession::GetLapMetres() const {
    return GameUtility::MilesToMetres(GetCircuit().lengthMiles);
}

// With 450 of 1800 seconds left, a timed session stands at 0.75. In a race the earlier value is
// kept if the leader's progress is lower, as after a change of leader, or if there is no leader.
// Before the start the stored value is returned unchanged.
float RaceSession::GetProgress() {
    if (!HasState()) return progress;
    if (kind == SessionKind::Timed)
        progress = Math::Clamp01((totalTime - timeLeft) / totalTime);
    else if (const DriverCar* leader = GetLeader())
        progress = std::max(progress, Math::Clamp01(leader->pathTracker->GetRaceProgressByPoints()));
    return progress;
}

float RaceSession::GetTotalTime() const {
    return IsRace() ? static_cast<float>(totalLaps) * kEstimatedLapSeconds : totalTime;
}

// Scales the leader's mean lap to the full distance: 10 laps in 900 seconds make 4500 for 50 laps.
// The mean needs a completed lap, hence the estimate until then.
float RaceSession::GetExpectedLength() const {
    const DriverCar* leader = IsRace() ? GetLeader() : nullptr;
    if (!leader || !leader->lapTiming->HasLaps()) return GetTotalTime();
    const CarLapTiming& timing = *leader->lapTiming;
    return static_cast<float>(totalLaps) * timing.GetTotalLapTime() / static_cast<float>(timing.GetLapCount());
}

// With 12 of 50 laps done this gives 38, while GetLapsRemaining gives 37 on lap 13. Without a
// leader the full count is returned.
int RaceSession::GetLapsToGo() const {
    const DriverCar* leader = GetLeader();
    return std::max(totalLaps - (leader ? leader->lapTiming->GetLapCount() : 0), 0);
}

// The numbers go into shared text values, so the text must be built before another one fills them.
// Lap 0, before the first update, is shown as 1.
std::string_view RaceSession::PrepareLapText() const {
    TextValues::number = std::max(currentLap, 1);
    TextValues::number2 = totalLaps;
    return "Race.LapOfTotal";
}

DriverCar* RaceSession::GetLeader() const {
    return cars.empty() ? nullptr : cars.front().Get();
}

DriverCar* RaceSession::FindCarOfDriver(const Person& driver) const {
    // Compares the driver's address, so another object with equal data doesn't match.
    const auto found =
        std::ranges::find_if(cars, [&](const Ref<DriverCar>& car) { return car && car->driver.get() == &driver; });
    return found == cars.end() ? nullptr : found->Get();
}

int RaceSession::GetBestPositionOfTeam(const Team& team) const {
    int best = std::numeric_limits<int>::max();
    for (const DriverCar* car : cars) {
        if (car && car->driver->GetTeam() == &team) best = std::min(best, car->GetPosition());
    }
    return best;
}

TimingPoint& RaceSession::GetTimingPoint(int index) {
    return At(timingPoints, index);
}

void RaceSession::Serialise(Archive& archive) {
    archive("raceControl", raceControl)("messageBoard", messageBoard)("messageList", messageList);
    archive("championship", championship)("weekend", weekend)("weather", weather)("cars", cars)("finished", finished);
    archive("currentLap", currentLap)("totalLaps", totalLaps)("timeLeft", timeLeft)("fastestLapCar", fastestLapCar);
    archive("fastestLap", fastestLap)("bestPitStopTime", bestPitStopTime)("boundScene", boundScene);
    archive("timingPoints", timingPoints)("sectorBests", sectorBests)("totalTime", totalTime)
        .Finite("progress", progress);
    archive("orderTimer", orderTimer);
    archive.Enum("kind", kind, SessionKind::Laps);
    archive.Enum("state", state, SessionState::Stoppage);
    archive.Enum("previousState", previousState, SessionState::Stoppage);
    archive.InRange("neutralisedSector", neutralisedSector, 0, kSectorCount - 1);

    // Each range of the field's pace is worked out from the one before it, so a loaded game carries on from this one.
    std::optional<CarStatBlock> reference, weakest;
    // Saving fills both values from the current range. Loading starts with them empty, and the
    // range is kept only when both are present.
    if (!archive.IsLoading()) {
        reference = CarTimeCost::GetReference();
        weakest = CarTimeCost::GetWeakest();
    }
    archive("referenceCar", reference)("weakestCar", weakest);
    if (archive.IsLoading() && reference && weakest) loadedPaceRange.emplace(*reference, *weakest);
}

UNDERCUT_SAVED_TYPE(RaceSession);

}  // namespace undercut
