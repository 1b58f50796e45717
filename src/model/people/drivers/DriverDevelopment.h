#pragma once

#include <span>

#include "base/DateTime.h"
#include "base/Ref.h"

namespace undercut {

class Archive;
class Driver;

/// Turns a driver's races into development points, which rival teams spend at once and the player by hand.
class DriverDevelopment {
public:
    static constexpr float kMaximum = 1.0f;  // The top of the gauges that show the pool.

    explicit DriverDevelopment(Driver& driver);
    void Initialise();

    /// One step, after each race of a seated driver.
    void Update();
    /// The growth per race, 0..1: it rises with age until the driver's peak and then fades.
    float GetGrowthFactor() const;
    float GetRateMultiplier() const;
    int GetGrowthPercent() const;

    /// Rival teams' spending; does nothing for the player's drivers.
    void SpendPoints();
    /// The player's spending: so many points on each attribute, as far as the bank and the potentials allow.
    void SpendOn(std::span<const int> gains);
    /// Sets the bank, limited by the room below the driver's potentials.
    void SetPoints(int value, bool setTotal);
    /// The bank that SetPoints would keep of so many points.
    int LimitPoints(int value) const;
    void RemovePoints(int count);
    void ClearTotal();

    void Serialise(Archive& archive);

    int points = 0;          // Banked.
    float pool = 0;          // Progress towards the next point.
    float previousPool = 0;  // Before the latest update.
    int total = 0;           // Gained since points were last spent.

private:
    Ref<Driver> driver;
    DateTime lastSpendDate;
};

}  // namespace undercut
