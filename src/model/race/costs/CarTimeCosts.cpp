/*
 * Works out the pace that a car drives by. Initialise builds a base record and an ideal lap time
 * from the car's parts and binds the costs to the car. Recompute then turns the seconds of the
 * enabled costs into lost shares and scales the base record down to ownPace. The speed getters
 * read current, a copy of the own, start or field record that Update and SetVariant refresh, so a
 * new cost reaches the car with the next such copy.
 */
#include "model/race/costs/CarTimeCosts.h"

#include "base/Archive.h"
#include "base/Math.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/game/GameClock.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCost.h"
#include "model/race/limiters/CarSpeedLimiters.h"
#include "model/race/limiters/CornerSpeedLimiter.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tuning/DesignData.h"
#include "model/season/championship/Championship.h"

#include <algorithm>

namespace undercut {

namespace {

// A part's level becomes its place in the championship's rating range. Cornering keeps that
// fraction, because CarTimeCost::Evaluate does the blending between the weakest and the reference
// car itself. The other kinds are blended here into real units, so the range must be set first.
CarStatBlock GetPerformanceOfParts(const Car& car, const Championship& championship) {
    CarStatBlock record;
    for (const CarPartType type : kCarPartTypes) {
        // Relies on the slot order of the parts matching the order of PerformanceKind.
        const auto kind = static_cast<PerformanceKind>(CarPart::SlotOrderOf(type));
        const auto level = static_cast<float>(car.GetPart(type).level);
        const float quality =
            Math::InverseLerp(championship.GetRatingRangeMin(), championship.GetRatingRangeMax(), level);
        const bool isCornering = kind >= PerformanceKind::LowSpeedCorners;
        record[kind] = isCornering
                           ? quality
                           : Math::Lerp(CarTimeCost::GetWeakest()[kind], CarTimeCost::GetReference()[kind], quality);
    }
    return record;
}

/// As a share of the pace of the middle of the field.
float GetStartPace(StartKind kind) {
    switch (kind) {
        case StartKind::Good: return 0.83f;
        case StartKind::Poor: return 0.77f;
        default: return 0.8f;
    }
}

}  // namespace

// A cost of 5 s on an ideal lap of 95 s takes 1 - 95 / 100 = 0.05. A zero or negative cost takes
// nothing, so a cost can't make a car faster than its base record.
float CarTimeCosts::GetLossFraction(float cost, float idealLapTime) {
    return cost > 0 ? 1 - idealLapTime / (idealLapTime + cost) : 0;
}

void CarTimeCosts::Initialise(RaceCar& car) {
    owner = &car;
    driverCar = car.AsDriverCar();
    // Without a driver car the components stay unbound, which is why later methods test driverCar
    // before they touch them.
    if (driverCar) {
        ComputePerformance();
        BindComponents();
    }
}

void CarTimeCosts::ComputePerformance() {
    RaceSession& session = RaceSession::Current();
    const bool partsMatter = DesignData::Current().CarStats.isActive;
    baseRecord =
        partsMatter ? GetPerformanceOfParts(*driverCar->teamCar, *session.championship) : CarTimeCost::GetReference();
    idealLapTime = CarTimeCost::EstimateLapSeconds(baseRecord, session.GetTrackLayouts());
    session.raceControl.UpdateCarStatRanges(baseRecord);
}

// A new cost has to be listed here to be bound, started and counted. The array is built at each
// call, so no pointers into this object are stored.
std::array<CarTimeCostBase*, 11> CarTimeCosts::GetComponents() {
    return {&criticalCarPart, &driverForm, &driverPerformance, &drivingStyle,       &fuel, &tyre, &carCondition,
            &setup,           &lap,        &alwaysOn,          &engineerPerformance};
}

void CarTimeCosts::BindComponents() {
    for (CarTimeCostBase* component : GetComponents()) component->Bind(*driverCar);

    // The tyre switch comes from the general tuning, the others from the set for the game length.
    // alwaysOn and engineerPerformance have no switch and keep the flag they hold. Recompute skips
    // a disabled component altogether, so without the fuel cost it burns no fuel either.
    const TimeCostSettingsSet& settings = DesignData::GetForGameLength().CarPerformance;
    criticalCarPart.enabled = settings.CriticalCarPart.isActive;
    driverForm.enabled = settings.DriverForm.isActive;
    driverPerformance.enabled = settings.DriverPerformance.isActive;
    drivingStyle.enabled = settings.DrivingStyle.isActive;
    fuel.enabled = settings.Fuel.isActive;
    tyre.enabled = DesignData::Current().Tyre.isActive;
    carCondition.enabled = settings.CarCondition.isActive;
    setup.enabled = settings.Setup.isActive;
    lap.enabled = settings.Lap.isActive;
}

void CarTimeCosts::OnSessionStart() {
    if (driverCar) {
        for (CarTimeCostBase* component : GetComponents()) {
            if (component->enabled) component->OnSessionStart();
        }
        Recompute();
    }
    // A copy taken once, after Initialise has reported this car's record to race control.
    fieldPace = RaceSession::Current().raceControl.midCarStats;
}

void CarTimeCosts::Update() {
    if (driverCar) carCondition.Tick(GameClock::GetDeltaTime());
    SelectVariant();
}

void CarTimeCosts::Recompute() {
    // A finished car keeps its last pace and flags.
    if (!driverCar || driverCar->lapTiming->finished) return;

    anyComponentFlagged = false;
    float loss = 0;
    for (CarTimeCostBase* component : GetComponents()) {
        if (!component->enabled) continue;
        // This also moves the component's state on: form and fuel add the distance of the current
        // segment.
        component->UpdateCost();
        // Shares are worked out separately and then added: two costs of 5 s on a 95 s lap lose
        // 0.05 + 0.05 = 0.1. The cap below leaves a car at least 0.35 of its base record.
        loss += GetLossFraction(component->total, idealLapTime);
        anyComponentFlagged = anyComponentFlagged || component->flagged;
    }
    ownPace = baseRecord;
    ownPace.Scale(1 - std::min(loss, kMaxLoss));
}

const CarStatBlock& CarTimeCosts::RecomputeAndGetOwnPace() {
    Recompute();
    return ownPace;
}

void CarTimeCosts::SetVariant(PaceVariant variant) {
    selectedVariant = variant;
    // Selecting at once, not at the next Update, puts the new record in current before the corner
    // speed is refreshed.
    SelectVariant();
    owner->speedLimiters->GetCornerLimiter().RefreshCornerSpeed();
}

// With the unlock, a normal start rises from 0.8 to 0.82 and a good one from 0.83 to 0.85, while a
// poor one reaches 0.79 and is lifted to the floor of 0.81. The variant isn't switched here; that
// is left to SetVariant.
void CarTimeCosts::SetReducedPace(StartKind kind) {
    float share = GetStartPace(kind);
    if (driverCar && driverCar->teamCar->IsSlotUnlocked(CarUnlock::QuickSlowLaps))
        share = std::max(0.81f, share + 0.02f);
    startPace = fieldPace;
    startPace.Scale(share);
}

void CarTimeCosts::SelectVariant() {
    if (driverCar && driverCar->lapTiming->finished) return;
    switch (selectedVariant) {
        case PaceVariant::Own: current = ownPace; break;
        case PaceVariant::Start: current = startPace; break;
        case PaceVariant::Field: current = fieldPace; break;
    }
}

float CarTimeCosts::GetTopSpeed() const {
    return current[PerformanceKind::TopSpeed];
}

float CarTimeCosts::GetAcceleration() const {
    return current[PerformanceKind::Acceleration];
}

float CarTimeCosts::GetBraking() const {
    return current[PerformanceKind::Braking];
}

void CarTimeCosts::Serialise(Archive& archive) {
    archive("owner", owner)("driverCar", driverCar)("criticalCarPart", criticalCarPart)("driverForm", driverForm);
    archive("driverPerformance", driverPerformance)("drivingStyle", drivingStyle)("fuel", fuel)("tyre", tyre);
    archive("carCondition", carCondition)("setup", setup)("lap", lap)("alwaysOn", alwaysOn);
    archive("engineerPerformance", engineerPerformance)("baseRecord", baseRecord)("ownPace", ownPace);
    archive("startPace", startPace)("fieldPace", fieldPace)("current", current).Finite("idealLapTime", idealLapTime);
    archive("anyComponentFlagged", anyComponentFlagged);
    archive.Enum("selectedVariant", selectedVariant, PaceVariant::Field);
}

}  // namespace undercut
