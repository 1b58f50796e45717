/*
 * Keeps the practice record of the player's cars: a list of runs and a best lap for each seat.
 * StartRun appends a record filled from the fitted tyres and set-up, and RecordLap adds to the
 * newest record of that seat. Clearing the runs leaves the best laps standing; Reset drops both.
 */
#include "model/race/pit/SetupRunHistory.h"

#include "base/Archive.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/tyres/TyreSet.h"

#include <algorithm>

namespace undercut {

// Assigning a whole new record also puts the lap count and times back to zero.
void SetupRunRecord::Fill(const DriverCar& car) {
    const CarPitState& fitted = *car.pitState;
    *this = {.compound = fitted.GetTyres().compound,
             .tyreCondition = fitted.GetTyres().condition,
             .gearSetting = fitted.gearSetting,
             .aeroSetting = fitted.aeroSetting};
}

// The lap is counted before the division, so the average never divides by zero.
void SetupRunRecord::AddLap(float lapTime, float conditionAfterLap) {
    ++laps;
    tyreCondition = conditionAfterLap;
    totalTime += lapTime;
    averageTime = totalTime / static_cast<float>(laps);
}

void SetupRunRecord::Serialise(Archive& archive) {
    archive("tyreCondition", tyreCondition);
    archive.InRange("gearSetting", gearSetting, 0, SetupGauges::kLongestGearing);
    archive.InRange("aeroSetting", aeroSetting, 0, SetupGauges::kMostDownforce)("laps", laps);
    archive("totalTime", totalTime)("averageTime", averageTime);
    archive.Enum("compound", compound, TyreCompoundType::Wets);
}

void SetupRunHistory::ClearRuns() {
    for (auto& seatRuns : runs) seatRuns.clear();
}

void SetupRunHistory::Reset() {
    ClearRuns();
    bestLapTimes.fill(kNoLap);
}

void SetupRunHistory::OnNextEvent() {
    ClearRuns();
}

void SetupRunHistory::OnWeekendPrepared() {
    if (RaceSession::Current().IsRace()) ClearRuns();
}

void SetupRunHistory::StartRun(const DriverCar& car) {
    if (car.IsPlayerCar()) runs.at(car.seat).emplace_back().Fill(car);
}

void SetupRunHistory::RecordLap(const DriverCar& car, float lapTime, float tyreCondition) {
    if (!car.IsPlayerCar()) return;
    // A lap without a started run opens one, so back() has a record to return. The checked at()
    // also guards the plain indexing below against a bad seat number.
    if (runs.at(car.seat).empty()) StartRun(car);
    runs[car.seat].back().AddLap(lapTime, tyreCondition);
    bestLapTimes[car.seat] = std::min(bestLapTimes[car.seat], lapTime);
}

const std::vector<SetupRunRecord>& SetupRunHistory::GetRuns(const DriverCar& car) const {
    return runs.at(car.seat);
}

float SetupRunHistory::GetBestLap(const DriverCar& car) const {
    return bestLapTimes.at(car.seat);
}

bool SetupRunHistory::HasBestLap(const DriverCar& car) const {
    // The exact comparison holds because kNoLap is stored and never computed.
    return GetBestLap(car) != kNoLap;
}

void SetupRunHistory::Serialise(Archive& archive) {
    archive("bestLapTimes", bestLapTimes)("runs", runs);
}

UNDERCUT_SAVED_TYPE(SetupRunHistory);

}  // namespace undercut
