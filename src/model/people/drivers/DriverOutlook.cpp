/*
 * Rates a driver's car from 0 to 4, once by its place among the championship's cars and once
 * against the team-mate's car. Update stores both figures, while the getters work them out afresh.
 * The comparison with the team-mate is read differently for each contract status.
 */
#include "model/people/drivers/DriverOutlook.h"

#include "base/Archive.h"
#include "model/car/Car.h"
#include "model/car/TeamCars.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

constexpr int kBestOutlook = 4;

float GetCarTotalOf(const Driver& driver) {
    return static_cast<float>(driver.GetTeam()->cars->GetCarOfDriver(driver).BuildStatBlock().GetRoundedSum());
}

}  // namespace

DriverOutlook::DriverOutlook(Driver& driver) : driver(driver) {}

void DriverOutlook::Update() {
    // A free driver keeps the figures stored last.
    if (!Game::HasGame() || driver->IsUnattached()) return;
    expectationTier = GetExpectationTier(*driver->GetTeam());
    carRating = GetCarRating();
}

int DriverOutlook::GetExpectationTier(const Team& team) const {
    constexpr int kPlacesPerTier = 4;
    const int position = team.championship->runner->cars->GetPosition(*driver);
    // Every four places cost a step: position 9 gives 2, and from 16 on it stays at 0.
    return std::max(kBestOutlook - position / kPlacesPerTier, 0);
}

int DriverOutlook::GetCarRating() const {
    const float own = GetCarTotalOf(*driver);
    const float bestPart = driver->GetTeam()->championship->GetRatingRangeMax();
    // A car this close to the best possible gets top marks before any team-mate is needed.
    if (own > bestPart * 0.95f * kCarPartTypeCount) return kBestOutlook;

    const float lead = own - GetCarTotalOf(Required(driver->GetTeammate()));
    const float step = bestPart * kCarPartTypeCount / 5 / 4;  // A twentieth of the best possible car.
    // If the best car totals 400, a step is 20. A lead of 30 then gives 2 to a lead driver but 3
    // to an equal or second one; level cars give 0, 2 and 2.
    switch (driver->contract.teamStatus) {
        case DriverStatus::Lead: return lead > 2 * step ? 3 : lead > step ? 2 : lead > 0 ? 1 : 0;
        case DriverStatus::Equal:
            return lead > 2 * step ? 4 : lead > step ? 3 : lead > -step ? 2 : lead > -2 * step ? 1 : 0;
        case DriverStatus::Second: return lead > 0 ? 3 : lead > -step ? 2 : 1;
        case DriverStatus::Reserve: break;
    }
    return 0;
}

// Works from the cars as they are now, not from the stored figure, and needs a driver with a team.
bool DriverOutlook::IsCarRatingZero() const {
    return GetCarRating() == 0;
}

void DriverOutlook::Serialise(Archive& archive) {
    archive.InRange("expectationTier", expectationTier, 0, kBestOutlook)
        .InRange("carRating", carRating, 0, kBestOutlook);
}

}  // namespace undercut
