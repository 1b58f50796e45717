/*
 * Decides whether a contact brings an investigation and draws its verdict on the spot.
 * RollStrictness sets the level for the session, OnContact checks it together with the progress of
 * the race, and OpenInvestigation files the result in the car's records.
 */
#include "model/race/control/RaceControlPart.h"

#include "base/Archive.h"
#include "base/Log.h"
#include "base/RandomUtil.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceControlRecordList.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

RaceControlPenalty::Decision RaceControlPart::DrawDecision(float penaltyChance) {
    using Decision = RaceControlPenalty::Decision;
    return RandomUtil::Value() < penaltyChance ? Decision::Penalty : Decision::NoFurtherAction;
}

void RaceControlPart::RollStrictness() {
    const float draw = RandomUtil::Value();
    // Draws of 0.9, 0.75, 0.5 and 0.2 give 3, 2, 1 and 0, so about three sessions in ten have no
    // investigations.
    strictness = draw > 0.8f ? 3 : draw > 0.7f ? 2 : draw > 0.3f ? 1 : 0;
    Log::Message("Stewards' strictness: ", strictness);
}

void RaceControlPart::OnContact(DriverCar& car) const {
    constexpr float kLastProgress = 0.8f;  // Any later, and a penalty might not be served before the flag.
    if (CanInvestigate(car) && RaceSession::Current().GetProgress() < kLastProgress) OpenInvestigation(car, 0.5f);
}

bool RaceControlPart::CanInvestigate(const DriverCar& car) const {
    // Levels 1 to 3 count alike here. A car that already has an entry is not given a second.
    return strictness > 0 && !car.raceControlRecords->HasEntries();
}

void RaceControlPart::OpenInvestigation(DriverCar& car, float penaltyChance) {
    const RaceControlPenalty record{DrawDecision(penaltyChance)};
    const bool guilty = record.decision == RaceControlPenalty::Decision::Penalty;
    Log::Message(car.name, " is under investigation, and will be ", guilty ? "penalised" : "cleared");
    car.raceControlRecords->Add(record);
}

void RaceControlPart::Serialise(Archive& archive) {
    archive("strictness", strictness);
}

}  // namespace undercut
