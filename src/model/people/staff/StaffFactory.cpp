/*
 * Builds staff members in two steps: a shared draw of gender, age, name and portrait, then stats
 * and a contract that depend on the kind wanted. Juniors come out bound to the player's team at
 * once, while candidates wait under the no-team placeholder until the roster seats them.
 */
#include "model/people/staff/StaffFactory.h"

#include "base/Random.h"
#include "base/RandomUtil.h"
#include "model/database/GameConstants.h"
#include "model/game/Game.h"
#include "model/people/PersonRegistry.h"
#include "model/people/TuningConstants.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"

namespace undercut {
namespace {

std::shared_ptr<StaffMember> CreateRandomStaffMember(int minAge, int maxAge) {
    auto member = Game::Current().persons->Create<StaffMember>();
    // Drawn first because the portrait below is generated for this gender.
    member->gender = RandomUtil::Chance() ? Gender::Female : Gender::Male;
    member->SetAge(GameUtility::RandomRangeInclusive(minAge, maxAge));
    member->RandomiseNationalityAndName();
    member->portrait.GenerateRandom(member->gender, false, false);
    member->racesRemaining = RandomUtil::RangeInclusive(30, 50);
    return member;
}

}  // namespace

std::shared_ptr<StaffMember> StaffFactory::CreateJunior() {
    auto junior = CreateRandomStaffMember(25, 34);
    junior->retirementAge = Math::RoundToInt(RandomUtil::GaussianClamped(30, 2, 26, 34));
    junior->stats.Randomise(true, 0);
    const auto terms = ContractTerms::ForStaff(kContractLength, TuningConstants::defaultStaffContractAmount, 0);
    junior->contract.Apply(terms, Game::PlayerTeam(), true);
    return junior;
}

std::shared_ptr<StaffMember> StaffFactory::CreateCandidate() {
    // The floor for the level below, so a team rated lower than one star still gets candidates
    // drawn around one star.
    constexpr float kOneStar = 1 / GameConstants::ratingScale;
    auto candidate = CreateRandomStaffMember(40, 59);
    candidate->stats.Randomise(false, std::max(kOneStar, Game::PlayerTeam().GetRating01()));
    // Priced after the draws, since the wage is worked out from the finished member and the fee
    // from the wage.
    const Money wage = TuningConstants::GetStaffWage(*candidate);
    candidate->contract.Apply(ContractTerms::ForStaff(kContractLength, wage, GetFeeForWage(wage)),
                              TeamList::GetNoTeam(), false);
    return candidate;
}

// A tenth of the wage: 5,000 a race gives a fee of 500.
Money StaffFactory::GetFeeForWage(Money wage) {
    return wage / 10;
}

}  // namespace undercut
