#pragma once

#include "base/Guid.h"
#include "base/Signal.h"
#include "model/people/market/DriverMarketLists.h"

namespace undercut {

/// Every driver of the world: seated, free and recently retired.
class DriverMarket : public ModelObject {
public:
    using DriverList = std::vector<std::shared_ptr<Driver>>;

    // The calendar
    /// Creates the free drivers of a new career.
    void Initialise();
    /// At the start of a season: forgets those who retired long ago.
    void ProcessWeek();
    /// At the end of a season: writes it into every seated driver's career.
    void RecordSeason();
    void UpdateContractIntents(bool seasonEnd);
    /// Plans the winter's moves, warns of the player's ending contracts and makes up the drivers' minds.
    void BeginOffSeason();
    void EndOffSeason();
    bool IsOffSeason() const { return offSeason; }

    // Coming and going
    void AddDriver(Driver& driver);
    /// Leaves the driver's seat alone; it must have been refilled before.
    void RetireDriver(Driver& driver);
    void EnsureFreeDrivers();
    /// The quality is the expected rating, 0..1.
    Driver& CreateRandomDriver(float quality);
    Driver& CreateInterimDriver();
    static void SetUpNewDriver(Driver& driver, int minAge, int maxAge, bool young);
    int GenerateDriverId() const;

    // Lookups among the active drivers
    const DriverList& GetDrivers() const { return drivers; }
    DriverList GetFreeDrivers() const;
    int GetDriverCount() const;
    Driver& GetDriverAt(int index) const;
    Driver& GetRandomDriver() const;
    Driver* FindDriverById(int id) const;
    Driver* FindDriverByGuid(const Guid& id) const;
    bool ContainsDriver(const Driver& driver) const;

    const DriverList& GetRetiredDrivers() const { return retiredDrivers; }

    void Serialise(Archive& archive) override;

    DriverMarketLists lists;
    /// The player has read the last post about the ended contracts of their drivers, so the off-season can go on.
    Signal<> contractNewsRead;

private:
    DriverList drivers;
    DriverList retiredDrivers;
    bool offSeason = false;
};

}  // namespace undercut
