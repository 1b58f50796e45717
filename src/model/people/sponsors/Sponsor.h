#pragma once

#include <string>

#include "base/Money.h"
#include "model/ModelObject.h"
#include "model/people/sponsors/SponsorTable.h"

namespace undercut {

class Team;

/// A sponsor within a career: whether it will talk to the player, and what it pays in the player's tier.
class Sponsor : public ModelObject {
public:
    Sponsor() = default;
    explicit Sponsor(int rowIndex);

    const SponsorDefinition& GetDefinition() const;
    std::string GetNameKey() const;
    int GetSlot() const;
    /// How hard the result target is, from 1 to 5.
    int GetStars() const;
    /// Sprite names of the two logo variants.
    std::string GetLogoA() const;
    std::string GetLogoB() const;

    bool IsUnlocked();
    bool IsAvailableTo(const Team& team);

    /// The signing payment.
    Money GetPaymentA() const;
    /// The payment for every race weekend.
    Money GetBonusAmount() const;
    /// The result bonus for a whole weekend.
    Money GetPaymentB() const;
    /// The result bonus for one session.
    Money GetHalfPaymentB() const;
    bool HasPaymentA() const;
    bool HasBonus() const;
    bool HasPaymentB() const;
    Money GetGuaranteedValue() const;
    Money GetMaximumValue() const;
    float GetTierFactor() const;

    void Serialise(Archive& archive) override;

    int activeDealCount = 0;
    float multiplier = 1.0f;

private:
    Money ToPayment(float millions) const;

    int index = -1;  // Row of the sponsor table.
    bool unlocked = false;
};

}  // namespace undercut
