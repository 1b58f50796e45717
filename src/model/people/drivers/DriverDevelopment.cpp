/*
 * Turns races into development points and spends them on a driver's attributes. Each Update adds a
 * fraction to the pool, moves whole points from there into the bank, and then lets a rival's
 * driver spend. The player's drivers keep theirs until SpendOn is called. The room below the
 * driver's potentials limits both the growth and the bank.
 */
#include "model/people/drivers/DriverDevelopment.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/RandomUtil.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/database/GameConstants.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"

namespace undercut {

DriverDevelopment::DriverDevelopment(Driver& driver) : driver(driver) {}

void DriverDevelopment::Initialise() {
    pool = RandomUtil::RangeFloat(0.2f, 0.6f);
}

void DriverDevelopment::Update() {
    const int room = driver->stats.SumRoomToPotential();
    // An event may have taken potential away since the points were banked.
    points = std::min(points, room);

    previousPool = pool;
    pool += GetGrowthFactor() * GetRateMultiplier() * GameConstants::developmentPointScale;
    // Keeps the bank from outgrowing the room: with room for 3 and 2 banked, a pool of 1.4 is cut
    // to 1, which fills the bank exactly.
    pool = std::min(pool, static_cast<float>(room - points));

    const int gained = Math::FloorToInt(pool);
    points += gained;
    total += gained;
    // The fraction left over carries on to the next race.
    pool -= static_cast<float>(gained);
    SpendPoints();
}

float DriverDevelopment::GetGrowthFactor() const {
    const DateTime born = driver->birthDate;
    const auto daysOld = [born](DateTime date) { return static_cast<float>((date - born).TotalDays()); };
    const float age = daysOld(Game::Current().clock->GetDate());
    const float start = daysOld(born.AddYears(GameConstants::developmentStartAge));
    const float peak = daysOld(born.AddYears(driver->retirementAge));
    const float end = peak + static_cast<float>(driver->retirementAgeOffset * 365);

    const float growth = driver->stats.GetSecondValueNormalised();
    // The ends are reversed so that the share falls from 1 at the peak to 0 at the end.
    if (age >= peak) return growth * Math::InverseLerp(end, peak, age);
    // Half the growth at the starting age, rising to all of it at the peak.
    return growth * Math::Lerp(0.5f, 1.0f, Math::InverseLerp(start, peak, age));
}

float DriverDevelopment::GetRateMultiplier() const {
    return driver->IsInPlayerTeam() && Game::Current().upgrades->IsCompleted(UpgradeId::CoachingStaff) ? 1.5f : 1.0f;
}

int DriverDevelopment::GetGrowthPercent() const {
    return Math::RoundToInt(GetGrowthFactor() * 100);
}

void DriverDevelopment::SpendPoints() {
    if (driver->IsInPlayerTeam()) return;

    // A single point is saved up for a month or so.
    const DateTime today = Game::Current().clock->GetDate();
    // The wait is drawn afresh on each call, so the day a lone point is spent varies.
    const bool overdue = (today - lastSpendDate).TotalDays() > RandomUtil::Range(30, 45);
    if (points < (overdue ? 1 : 2)) return;

    // Half stays banked, rounded down: 5 points spend 3 and keep 2, while a single overdue point
    // is spent whole.
    const int kept = points / 2;
    for (; points > kept; --points) driver->stats.DevelopOnePoint();
    total = 0;
    lastSpendDate = today;
}

void DriverDevelopment::SpendOn(std::span<const int> gains) {
    for (DriverAttribute attribute : kDriverAttributes) {
        BoundedStat& stat = driver->stats.GetAttribute(attribute);
        // Stops at whichever runs out first: the points asked for, the bank, or the attribute's
        // room to rise.
        for (int left = At(gains, attribute); left > 0 && points > 0 && stat.CanStepValue(1); --left, --points)
            stat.StepValue(1);
    }
    // The attributes have just risen, so the bank is limited again by the room now left, and the
    // total restarts at 0.
    SetPoints(points, false);
}

void DriverDevelopment::SetPoints(int value, bool setTotal) {
    points = LimitPoints(value);
    total = setTotal ? points : 0;
}

int DriverDevelopment::LimitPoints(int value) const {
    return std::clamp(value, 0, driver->stats.SumRoomToPotential());
}

// Takes the count off as it stands, without the limits that SetPoints applies.
void DriverDevelopment::RemovePoints(int count) {
    points -= count;
}

void DriverDevelopment::ClearTotal() {
    total = 0;
}

void DriverDevelopment::Serialise(Archive& archive) {
    // Points are bounded by the room to the potentials, and the pool gains less than a point a week.
    constexpr int kPointLimit = 10'000;
    constexpr float kPoolLimit = 1'000'000;
    archive.InRange("points", points, -kPointLimit, kPointLimit);
    archive.InRange("pool", pool, -kPoolLimit, kPoolLimit);
    archive.InRange("previousPool", previousPool, -kPoolLimit, kPoolLimit);
    archive.InRange("total", total, -kPointLimit, kPointLimit)("lastSpendDate", lastSpendDate);
}

}  // namespace undercut
