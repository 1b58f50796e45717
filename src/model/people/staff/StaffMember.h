#pragma once

#include "model/people/Contract.h"
#include "model/people/Person.h"
#include "model/people/staff/StaffStats.h"

namespace undercut {

/// An engineer of the player's team, or a candidate for it. Make one with PersonRegistry::Create.
class StaffMember : public Person {
public:
    void Initialise() override;
    void Release() override;

    /// Never null: a candidate has the no-team placeholder.
    Team* GetTeam() const override;
    const Contract& GetContract() const override { return contract; }
    /// The member's slot in their team's roster, or -1.
    int GetStaffSlotIndex() const;

    // The countdown to retirement
    /// After each race weekend: runs down service and contract, and lets a burnt-out member decline.
    void CountDownRace();
    bool IsCountdownExpired() const;
    /// Whether the member has declined for long enough to leave.
    bool HasRunOutOfPatience() const;

    // Market columns
    static void SortByFirstAttribute(PersonList<StaffMember>& list, bool ascending);
    static void SortBySecondAttribute(PersonList<StaffMember>& list, bool ascending);
    static void SortByThirdAttribute(PersonList<StaffMember>& list, bool ascending);
    static void SortByCappedValue(PersonList<StaffMember>& list, bool ascending);
    static void SortByCategoryTotal(PersonList<StaffMember>& list, bool ascending);
    static void SortByCategory(PersonList<StaffMember>& list, bool ascending);

    void Serialise(Archive& archive) override;

    Contract contract;
    StaffStats stats;
    int racesRemaining = 0;  // At full strength; negative once the decline has begun.
    int patience = 0;        // Races of decline before leaving.
    int declineAmount = 0;   // Off every attribute, per race of decline.
};

}  // namespace undercut
