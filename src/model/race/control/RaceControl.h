#pragma once

#include "base/Ref.h"
#include "model/car/CarStatBlock.h"
#include "model/race/control/EventSchedule.h"
#include "model/race/control/IncidentControl.h"
#include "model/race/control/RaceControlPart.h"
#include "model/race/tyres/TyreFailureSchedule.h"

#include <array>
#include <vector>

namespace undercut {

class Championship;
class Driver;
class RaceCar;
enum class DriverAttribute;

/// One or two rival cars whose teams skip repairs, so that a race has its breakdowns.
class FeaturedCarList {
public:
    void Fill();
    void Clear() { cars.clear(); }
    bool Contains(const DriverCar& car) const;
    void Serialise(Archive& archive);

    std::vector<Ref<DriverCar>> cars;
};

/// Two cars that have touched lately, in the order of the first report.
struct RecentContact {
    void Serialise(Archive& archive);

    Ref<DriverCar> car;
    Ref<DriverCar> otherCar;
    float secondsLeft = 0;  // Until a touch of the two is news again.
    bool judged = false;    // The stewards and the banner have heard of it.
};

/// The referee of a session: it shows the flags, hears about contacts and knows the spread of the field.
class RaceControl {
public:
    RaceControl();

    void Reset();
    /// Plans the session; called before the cars are released.
    void Start();
    void Step();

    // Flags.
    void DeclareLocalYellow(int sector);
    void StartLocalYellow(int sector, float seconds);
    /// Ends a local yellow, a safety-car period or a stoppage, and does nothing under any other flag.
    void ResumeRacing();

    void OnContact(RaceCar& car, RaceCar& otherCar);

    // The spread of the field.
    void ResetStatRanges();
    void ComputeDriverStatRanges(const Championship& championship);
    void UpdateCarStatRanges(const CarStatBlock& performance);
    /// Where a driver lies between the worst (0) and the best (1) of the field; 0.5 when all are equal.
    float GetAttributeWithinField(const Driver& driver, DriverAttribute attribute) const;

    void Serialise(Archive& archive);

    IncidentControl incidentControl;
    TyreFailureSchedule tyreFailureSchedule;
    RaceControlPart contactControl;
    TeammateEventSchedule teammateEvents;
    BattleEventSchedule battleEvents;
    FeaturedCarList featuredCars;

    std::array<float, 6> bestDriverStats{};  // By attribute.
    std::array<float, 6> worstDriverStats{};
    CarStatBlock maxCarStats;
    CarStatBlock minCarStats;
    CarStatBlock midCarStats;
    float localYellowTimeLeft = 0;

private:
    void HandleContact(DriverCar& car, DriverCar& otherCar);
    RecentContact* FindRecentContact(const DriverCar& car, const DriverCar& otherCar);

    std::vector<RecentContact> recentContacts;
};

}  // namespace undercut
