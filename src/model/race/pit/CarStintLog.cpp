/*
 * Keeps a car's stints in the order they were driven: AddStint opens a record and CountLap adds
 * laps to the newest one. Bind empties the list and must come before AddStint, which reads the
 * tyres through the car.
 */
#include "model/race/pit/CarStintLog.h"

#include "base/Archive.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/tyres/TyreSet.h"

namespace undercut {

void StintRecord::Serialise(Archive& archive) {
    archive("laps", laps)("tyresChanged", tyresChanged);
    archive.Enum("pitReason", pitReason, PitReason::Start);
    archive.Enum("sessionType", sessionType, SessionType::Race);
    archive.Enum("compound", compound, TyreCompoundType::Wets);
}

void CarStintLog::Bind(DriverCar& owner) {
    car = &owner;
    stints.clear();
}

// Records the compound fitted at this moment, so a tyre change must be carried out before the
// call.
void CarStintLog::AddStint(PitReason pitReason, bool tyresChanged) {
    stints.push_back({.pitReason = pitReason,
                      .sessionType = RaceSession::Current().GetCurrentSessionType(),
                      .compound = car->pitState->GetTyres().compound,
                      .tyresChanged = tyresChanged});
}

void CarStintLog::CountLap() {
    if (!stints.empty()) ++stints.back().laps;
}

// Filters a copy, which leaves the log itself whole.
std::vector<StintRecord> CarStintLog::GetStints(SessionType sessionType) const {
    std::vector<StintRecord> result = stints;
    std::erase_if(result, [sessionType](const StintRecord& stint) { return stint.sessionType != sessionType; });
    return result;
}

// The pointer is into the vector, so the next AddStint or Bind may invalidate it.
const StintRecord* CarStintLog::GetLastEntry() const {
    return stints.empty() ? nullptr : &stints.back();
}

void CarStintLog::Serialise(Archive& archive) {
    archive("car", car)("stints", stints);
}

}  // namespace undercut
