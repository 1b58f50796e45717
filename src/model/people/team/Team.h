#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Money.h"
#include "base/Ref.h"
#include "model/car/CarPartType.h"
#include "model/car/upgrades/UpgradeId.h"
#include "model/database/CountryCode.h"
#include "model/people/GameEntity.h"
#include "model/people/drivers/DriverStatus.h"
#include "model/people/team/CustomTeamIdentity.h"
#include "model/people/team/TeamColours.h"

namespace undercut {

class Car;
class Championship;
class ChampionshipStandingsEntry;
class Driver;
class Person;
class ProductionProcess;
class SponsorManager;
class StaffMember;
class StaffRoster;
class TeamCars;
class TeamDriverTransfers;
struct PartUpgradeNews;

/// A racing team: two cars, two drivers and a place in a championship.
///
/// The player's team has sponsors and a staff roster; every other team has a production process instead.
class Team : public GameEntity {
public:
    static constexpr int kDriverCount = 2;
    static constexpr int kStaffCount = 3;

    Team();
    ~Team() override;

    // Set-up.
    /// Builds the cars, the transfer desk and the production process of a new team.
    void InitialiseOwnedParts();
    void InitialisePlayerTeam();
    void EnsureProductionProcess();

    // Identity.
    bool IsPlayerTeam() const;
    /// True for the placeholder that stands for having no team.
    virtual bool IsNoTeam() const { return false; }
    bool HasProductionProcess() const { return productionProcess != nullptr; }
    bool HasLogo() const { return logo.has_value(); }
    /// Team names are the same in every language.
    const std::string& GetDisplayName() const { return name; }

    // Drivers.
    /// Null for an empty seat.
    Driver* GetDriver(int seat) const;
    /// Throws for an empty seat.
    Driver& GetSeatedDriver(int seat) const;
    Driver* GetRandomDriver() const;
    /// The person's seat, or -1.
    int IndexOfDriver(const Person& person) const;
    /// Like `IndexOfDriver`, but null finds the first empty seat.
    int FindSeat(const Person* person) const;
    /// Contracts the driver, and seats them as their status says.
    void SetDriver(Driver& driver, int contractEndYear, Money wage, DriverStatus status);
    int GetAverageDriverRating() const;

    // Staff. A rival team has none.
    StaffMember* GetStaff(int slot) const;
    std::array<StaffMember*, kStaffCount> GetStaffRecords() const;
    int IndexOfStaff(const Person& person) const;
    void SetStaff(StaffMember& staff, int slot, int raceCount, Money wage, Money signingFee);

    // Standing and ratings.
    ChampionshipStandingsEntry* GetStandingEntry() const;
    int GetStandingPosition() const;
    void UpdateStanding();
    /// More points come first, then the player's team; rivals on equal points compare equal.
    int CompareTo(const Team& other) const;
    float GetRating01() const;
    float GetStars() const;
    float GetPrestigeStars() const;
    float GetPrestigeStarsPlusOne() const;
    float GetEngineerRating() const;
    int GetSponsorAppeal() const;

    // Periodic work.
    void StepProductionProcess(std::vector<PartUpgradeNews>& news);
    void ProcessAfterRaceWeekend();
    /// Season end: forgets the last promotion or relegation and fixes the star rating.
    void StartNewSeason();
    /// Season start: restarts a rival's development, or re-rolls the player's unlock thresholds.
    void ResetForNewSeason();
    void RefreshSponsorOffers();
    void ApplyUpgradeToDrivers(UpgradeId upgrade);

    // Cars.
    Car& GetCar(int index) const;
    /// Fits a standard part: the level is set and any design points are lost.
    void SetPartLevelOnBothCars(CarPartType type, int level);
    /// Redraws the parts of a relegated team to suit its new series.
    void RelevelPartsForChampionship();

    void Serialise(Archive& archive) override;

    int id = 0;
    int definitionKey = 0;
    int createdYear = 0;
    int simRating = 0;  // Strength in the simulated seasons before the career, 4 to 19.
    float engineerRating = 1.0f;
    float prestige = 0.0f;  // 0 to 1.
    Ref<Championship> championship;
    Ref<Championship> previousChampionship;
    int standingPosition = 0;  // As of the last `UpdateStanding`.
    float starRating = 0.0f;   // 0 to 1, across all three tiers.

    std::array<std::shared_ptr<Driver>, kDriverCount> drivers;
    std::unique_ptr<TeamCars> cars;
    std::unique_ptr<TeamDriverTransfers> driverTransfers;
    std::unique_ptr<SponsorManager> sponsors;
    std::unique_ptr<StaffRoster> staffRoster;
    std::unique_ptr<ProductionProcess> productionProcess;

    TeamColours colours;
    int textureId = 0;
    std::optional<CustomTeamIdentity> logo;
    int presentationIndexA = 0;
    int presentationIndexB = 0;
    CountryCode countryCode{1};

private:
    void AdoptPlayerIdentity();
    void PrepareStartingDrivers();
    int ChooseSeat(DriverStatus status) const;
};

/// Stands for the absence of a team; `TeamList::GetNoTeam` gives the only one.
class NoTeam final : public Team {
public:
    NoTeam();

    bool IsNoTeam() const override { return true; }
};

}  // namespace undercut
