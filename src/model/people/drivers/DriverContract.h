#pragma once

#include "base/DateTime.h"
#include "model/people/Contract.h"

#include <array>

namespace undercut {

class Driver;

/// Why a driver will not talk to the player for a while.
enum class CooldownReason { Signed = 0, Rebuffed = 1, None = 2 };

/// A driver's contract, together with what they want from the next one.
class DriverContract : public Contract {
public:
    explicit DriverContract(Driver& driver);

    /// Starts a new driver off without a team or a cooldown.
    void Initialise();

    // Signing and ending
    void Apply(const ContractTerms& terms, Team& newTeam, bool isInterim) override;
    void Renew(const ContractTerms& terms) override;
    void RenewAtRandomLength();
    void SetWageFromCurve();
    void InitialiseDefault() override;
    void Release() override;
    /// Whether the driver wants to leave when the contract ends.
    bool IsExpiring() const override;
    bool HasExpired() const override;
    /// The end year of a contract of length 0, 1 or 2 that is signed today.
    int GetEndYear(int lengthType) const;
    int GetYearsLeft() const;

    // Money; events is the number of races in a season
    /// In millions.
    float GetAnnualWage() const;
    Money GetWagePerEvent(int events) const;
    /// The wage per race with the driver's own mark-up and the effect of traits.
    Money GetWageDemand(int events) const;
    Money GetLowestWage(int events) const;
    Money GetHighestWage(int events) const;
    Money GetLowestSecondAmount() const;
    Money GetHighestSecondAmount() const;
    Money GetTerminationCost() const override;
    void AddValueAdjustment(Money change);

    // Negotiation with the player
    /// How good the offer looks to the driver, 0..1.
    float GetAcceptance(const ContractTerms& terms) const;
    float GetAcceptanceThreshold() const;
    bool Accepts(const ContractTerms& terms) const;
    int GetPreferredLength() const;
    /// The status that the incoming driver earns beside the outgoing driver's team-mate.
    static DriverStatus GetTeamStatusFor(const Driver& incoming, const Driver& outgoing);

    // Interest
    void UpdateSeasonEndIntent(bool seasonEnd, bool driverTitle, bool teamTitle);
    void SetInterested(bool value);
    /// Ends the cooldown, and with force also makes the driver interested.
    void OpenTalks(bool force);
    bool IsOpenToTalks() const;

    // Cooldown
    void StartCooldown(int months, CooldownReason reason);
    bool IsProtected() const;
    bool IsInReleaseCooldown() const;
    /// Whether talks are shut for that reason: on every day until the one on which they reopen, the cooldown's last
    /// included, which the two above leave out. The person card gives its reason by it.
    bool IsCoolingDown(CooldownReason reason) const;
    /// Days from today to the one on which talks reopen.
    int GetCooldownDaysLeft() const;

    void Serialise(Archive& archive) override;

    DriverStatus teamStatus = DriverStatus::Equal;
    int contractRating = 4;   // Patience in talks, 1..4.
    bool interested = false;  // In staying with the player's team, or in joining it.

private:
    float EvaluateCurve(const std::array<float, 6>& curve) const;
    void UpdateInterestAmongPeers();

    Ref<Driver> driver;
    DateTime cooldownUntil;
    CooldownReason cooldownReason = CooldownReason::None;
    Money valueAdjustment = 0;  // What traits add to the wage demand, per race.
};

}  // namespace undercut
