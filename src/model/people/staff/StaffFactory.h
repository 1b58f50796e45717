#pragma once

#include "base/Money.h"

#include <memory>

namespace undercut {

class StaffMember;

/// Makes random staff members.
class StaffFactory {
public:
    static constexpr int kContractLength = 12;  // Race weekends.

    /// A weak, unpaid stand-in, already under contract to the player's team.
    static std::shared_ptr<StaffMember> CreateJunior();
    /// Someone for the market, about as good as the player's team.
    static std::shared_ptr<StaffMember> CreateCandidate();
    /// The fee for hiring or renewing at a wage.
    static Money GetFeeForWage(Money wage);
};

}  // namespace undercut
