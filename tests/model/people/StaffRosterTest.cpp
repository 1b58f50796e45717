/*
 * Checks how staff contracts run down, end, renew and are replaced, with one roster Update
 * standing for one race. An interim junior steps in for a member who leaves. Offers go through a
 * finance popup, so hiring and renewing take effect only when RecordedFinanceView confirms them.
 */
#include "model/people/staff/StaffRoster.h"

#include "PeopleTest.h"
#include "model/people/PersonRegistry.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/staff/StaffFactory.h"
#include "model/people/staff/StaffMember.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/model/RecordedFinanceView.h"

namespace undercut {
namespace {

class StaffRosterTest : public PeopleTest {
protected:
    static StaffRoster& roster() { return *team().staffRoster; }
};

TEST_F(StaffRosterTest, AnUnrenewedContractEndsWithAJuniorSteppingIn) {
    // Copying the pointer keeps the member readable after the slot has passed to the junior.
    const auto first = roster().GetStaffSlots()[0];
    roster().Update();
    EXPECT_FALSE(roster().AnyContractEnding());
    roster().Update();
    EXPECT_TRUE(roster().AnyContractEnding());
    roster().Update();

    EXPECT_EQ(posts.size(), 2u);  // The warning and the farewell.
    EXPECT_TRUE(first->IsUnattached());
    const StaffMember& junior = *roster().GetStaff(0);
    EXPECT_TRUE(junior.contract.interim);
    EXPECT_EQ(junior.contract.amount, 0);
    // An interim contract does not run out: 20 further updates leave the same object in the slot.
    for (int race = 0; race < 20; ++race) roster().Update();
    EXPECT_EQ(roster().GetStaff(0), &junior);
}

TEST_F(StaffRosterTest, AWornOutMemberDeclinesAndThenLeaves) {
    const auto member = roster().GetStaffSlots()[2];
    member->stats.SetAttribute(StaffAttribute::Performance, 10, BoundedStat::kMax);
    member->racesRemaining = 1;
    member->patience = 3;
    member->declineAmount = 4;
    // With one race left, the first update still shows 10. The later ones take off 4 each, except
    // that 2 falls only to 1, the lowest value; the fifth update removes him from the slot.
    for (int expected : {10, 6, 2, 1}) {
        roster().Update();
        EXPECT_EQ(member->stats.GetFirstAttributeValue(), expected);
        EXPECT_EQ(member->GetStaffSlotIndex(), 2);
    }
    roster().Update();
    EXPECT_EQ(member->GetStaffSlotIndex(), -1);
}

TEST_F(StaffRosterTest, HiringAndRenewingCostTheFeeAndReleaseTheReplacedMember) {
    const auto candidate = StaffFactory::CreateCandidate();
    roster().AddCandidate(candidate);
    const auto replaced = roster().GetStaffSlots()[1];
    RecordedFinanceView popups;
    const Money wages = game().finance->GetProjected(FinanceCategory::Staff);

    roster().OfferHire(*candidate, *replaced);
    // The offer alone changes nothing; the swap happens when the popup is confirmed.
    EXPECT_EQ(replaced->GetStaffSlotIndex(), 1);
    EXPECT_EQ(popups.ConfirmAll(), -candidate->contract.secondAmount);
    EXPECT_EQ(candidate->GetStaffSlotIndex(), 1);
    EXPECT_FALSE(Contains(roster().GetCandidates(), candidate));
    EXPECT_EQ(game().persons->FindById(replaced->uniqueId), nullptr);
    // Projected costs count as negative, so the old wage is added back and the new one taken off:
    // -300,000 with a wage of 100,000 out and 140,000 in becomes -340,000.
    EXPECT_EQ(game().finance->GetProjected(FinanceCategory::Staff),
              wages + replaced->contract.amount - candidate->contract.amount);

    // A race is used up first, so that the renewal has something to restore.
    roster().Update();
    StaffRoster::OfferRenewal(*candidate);
    EXPECT_EQ(popups.ConfirmAll(), -candidate->contract.secondAmount);
    EXPECT_EQ(candidate->contract.remaining, StaffFactory::kContractLength);
}

TEST_F(StaffRosterTest, CandidatesFillUpToTheLimitAndSortByWage) {
    for (int attempt = 0; attempt < 50; ++attempt) roster().RefillCandidates();
    PersonList<StaffMember> candidates = roster().GetCandidates();
    EXPECT_EQ(Count(candidates), StaffRoster::kCandidateCount);

    Person::SortByContractAmount(candidates, false);
    EXPECT_TRUE(
        std::ranges::is_sorted(candidates, std::greater(), [](const auto& member) { return member->contract.amount; }));
}

TEST_F(StaffRosterTest, EventsPickAHiredMemberOverTheJuniorsWhileThereIsOne) {
    const auto kept = roster().GetStaffSlots()[1];
    // Leaves one hired member between two juniors; an even draw would hardly pick him 30 times
    // running.
    for (int slot : {0, 2}) roster().DismissStaff(*roster().GetStaff(slot), true);
    for (int draw = 0; draw < 30; ++draw) EXPECT_EQ(PlayerProfile::GetRandomStaff(), kept.get());

    roster().DismissStaff(*kept, true);
    for (int draw = 0; draw < 30; ++draw) EXPECT_TRUE(PlayerProfile::GetRandomStaff()->contract.interim);
}

}  // namespace
}  // namespace undercut
