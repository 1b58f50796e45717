#pragma once

#include "model/race/control/RaceControlPenalty.h"

namespace undercut {

/// The stewards, who may investigate a car after a contact.
class RaceControlPart {
public:
    static RaceControlPenalty::Decision DrawDecision(float penaltyChance);

    void RollStrictness();
    void OnContact(DriverCar& car) const;
    bool CanInvestigate(const DriverCar& car) const;
    static void OpenInvestigation(DriverCar& car, float penaltyChance);

    void Serialise(Archive& archive);

    int strictness = 0;  // 0 to 3; at 0 nothing is investigated.
};

}  // namespace undercut
