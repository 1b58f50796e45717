#pragma once

#include "base/Money.h"
#include "base/Ref.h"
#include "model/ModelObject.h"
#include "model/people/drivers/DriverStatus.h"

namespace undercut {

class Team;

enum class ContractKind { Driver = 0, Staff = 2, None = 19 };

/// The offer from which a contract is filled.
struct ContractTerms {
    static ContractTerms ForDriver(Money amount, Money secondAmount, DriverStatus teamStatus, int years);
    static ContractTerms ForStaff(int remaining, Money amount, Money secondAmount);
    static ContractTerms CreateEmpty();

    Money amount = 0;        // Wage per race.
    Money secondAmount = 0;  // Signing fee.
    int remaining = 0;       // Race weekends.
    DriverStatus teamStatus = DriverStatus::Equal;
    int years = 1;
    ContractKind kind = ContractKind::None;
};

/// What binds a person to a team. Staff hold one as it is; drivers hold a DriverContract.
class Contract : public ModelObject {
public:
    Contract();

    // Signing and ending
    virtual void Apply(const ContractTerms& terms, Team& newTeam, bool isInterim);
    virtual void Renew(const ContractTerms& terms);
    virtual void InitialiseDefault();
    virtual void Release();

    // Running down
    void DecrementRemaining();
    /// The race weekends left, never below zero.
    int GetRemaining() const;
    virtual bool IsExpiring() const;
    virtual bool HasExpired() const;

    // Money
    virtual Money GetTerminationCost() const;
    Money GetRemainingValue() const;
    Money GetSeasonTotal() const;

    void Serialise(Archive& archive) override;

    ContractKind kind = ContractKind::None;
    Money amount = 0;        // Wage per race.
    Money secondAmount = 0;  // Fee on signing or renewal.
    int endYear = 0;
    int remaining = 0;     // Race weekends; can fall below zero.
    bool interim = false;  // An unpaid stand-in who was put into an empty place of the player's team.
    Ref<Team> team;        // The no-team placeholder rather than null.
};

}  // namespace undercut
