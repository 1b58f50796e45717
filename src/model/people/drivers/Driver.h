#pragma once

#include "model/people/Person.h"
#include "model/people/drivers/DriverContract.h"
#include "model/people/drivers/DriverDevelopment.h"
#include "model/people/drivers/DriverOutlook.h"
#include "model/people/drivers/DriverStats.h"
#include "model/people/traits/PersonTraits.h"

namespace undercut {

class ChampionshipStandingsEntry;

/// A person who can race for a team. Make one with PersonRegistry::Create.
class Driver : public Person {
public:
    Driver();
    void Initialise() override;
    void AssignNewId();

    // Team
    /// Never null: a free driver has the no-team placeholder.
    Team* GetTeam() const override;
    const Contract& GetContract() const override { return contract; }
    bool IsInPlayerTeam() const;
    /// The player's upgrades work on the team's own drivers, and pass a stand-in by.
    bool HasTeamUpgrades() const;
    int GetSeatIndex() const;
    /// Null for a free driver.
    Driver* GetTeammate() const;

    // Standings
    /// Null for a free driver.
    ChampionshipStandingsEntry* GetStandingEntry() const;
    int GetStandingPosition() const;
    /// The place the driver finished in once the season is over, which the winter's retirements leave as it was;
    /// until then the place in the standings. 0 before the first points, while the table is in its starting order,
    /// and for a driver who has come into a table that others have already scored in, up a tier or from another
    /// team, and not raced in it yet: the foot of it is no place of his.
    int GetSeasonPlace() const;
    /// Where driver and car together are expected to finish; -1 without a team.
    int GetStatRank() const;

    // Age
    /// After each race: a driver past retirement age counts the race and declines.
    void AgeAfterEvent();
    /// Draws the peak age and the years from there to the decline.
    void DrawRetirementAge(int lowestPeakAge);
    bool IsRetiring() const;
    bool IsRetired() const;
    int GetDeclineAmount() const;
    float GetDeclineFraction() const;

    // Comparisons, negative when the first comes first
    static int CompareByStanding(const Driver& a, const Driver& b);
    static int CompareByNameUnattachedLast(const Driver& a, const Driver& b);

    // Market columns
    static void SortByStatsValue(PersonList<Driver>& list, bool ascending);
    /// By the rating that the stars show.
    static void SortByRating(PersonList<Driver>& list, bool ascending);
    /// By the cost of ending the contract.
    static void SortByContractValue(PersonList<Driver>& list, bool ascending);
    static void SortByContractEndYear(PersonList<Driver>& list, bool ascending);
    /// By potential.
    static void SortByAverageRating(PersonList<Driver>& list, bool ascending);

    void Serialise(Archive& archive) override;

    DriverContract contract;
    DriverDevelopment development;
    PersonTraits traits;
    DriverOutlook outlook;
    DriverStats stats;
    int eventsPastRetirementAge = 0;
    int retirementGrace = 12;  // Races past retirement age that a free driver or one of the player's carries on for.
    int driverId = 0;
    float wageBonus = 0;    // Extra demand in millions per season.
    bool isMarked = false;  // On the player's shortlist.
    bool isPromotedProspect = false;
};

}  // namespace undercut
