/*
 * Keeps three slots filled and a short list of candidates to fill them from. After a race Update
 * counts the members down, reviews them and lets go those who are finished; the player's own
 * decisions arrive through the finance ledger's confirmation. Both paths end in Dismiss, which
 * seats a replacement or a junior and then brings wages, staff score and rankings into line.
 * Members are shared pointers, so code that empties a slot or list must hold its own reference
 * while it still uses the member.
 */
#include "model/people/staff/StaffRoster.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/RandomUtil.h"
#include "base/Service.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/Game.h"
#include "model/game/GameCounters.h"
#include "model/people/PersonNews.h"
#include "model/people/PersonRegistry.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/staff/PresetPersonTable.h"
#include "model/people/staff/StaffFactory.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/staff/StaffView.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

// The view is looked up when the callback runs, not when the news is posted, so it may be absent
// then. The slot is captured by value for the same reason.
void PostStaffChange(StaffMember& member, FeedCategory category, int slot) {
    PostNewsAbout(member, category, [slot] {
        if (auto* view = Service<StaffView>::Find()) view->PlayCardAnimation(slot);
    });
}

Transaction MakeStaffFee(const StaffMember& member, std::string_view textKey) {
    return {member.contract.secondAmount, FinanceCategory::Staff, TransactionType::Expense,
            Localisation::GetText(textKey)};
}

// Members on an interim contract are left out because CountDownRace doesn't run theirs down.
bool IsOnLastWeekend(const StaffMember& member) {
    return !member.contract.interim && member.contract.GetRemaining() == 1;
}

}  // namespace

UNDERCUT_SAVED_TYPE(StaffRoster);

void StaffRoster::Initialise(Team& owner) {
    team = owner;
    PresetPersonTable::HireInto(owner);
    RefillCandidates();
}

void StaffRoster::Update() {
    RefillCandidates();
    const auto members = staff;  // Keeps those who leave alive, and their replacements out of this review.
    // Everyone is counted down before anyone is reviewed. A dismissal in the second loop
    // recomputes the staff score, and by then it must see every member's decline.
    for (const auto& member : members) member->CountDownRace();
    for (const auto& member : members) ReviewMember(*member);
    // Needed even when nobody left, since a decline alone changes the attributes.
    Game::Current().midSeasonReview->RecomputeStaffScore();
}

StaffMember* StaffRoster::GetStaff(int slot) const {
    return At(staff, slot).get();
}

void StaffRoster::SetStaff(StaffMember& member, int slot) {
    At(staff, slot) = Share(member);
}

// Dismiss relies on the -1 to do nothing for someone who has already left.
int StaffRoster::IndexOfStaff(const StaffMember& member) const {
    const int slot = IndexOf(staff, Share(member));
    if (slot < 0) Log::ErrorFormat("{} is not on the staff", member.name);
    return slot;
}

// Touches empty slots only. The warnings and the countdown dereference every slot without a check,
// so call this whenever a slot has been cleared.
void StaffRoster::FillEmptySlots() {
    for (auto& member : staff) {
        if (!member) member = StaffFactory::CreateJunior();
    }
}

void StaffRoster::AddCandidate(std::shared_ptr<StaffMember> candidate) {
    candidates.push_back(std::move(candidate));
    Game::Current().counters->Increment(GameCounter::NewStaffCandidates);
}

void StaffRoster::RemoveCandidate(StaffMember& candidate) {
    // The list may hold the last reference, so this one keeps the candidate alive for the release
    // after the erase. Someone who isn't on the list is not released.
    const auto removed = Share(candidate);
    if (std::erase(candidates, removed) > 0) Game::Current().persons->Release(candidate);
}

// Every attempt has a chance of adding one candidate. From an empty list, five failures add
// nobody, while straight successes stop after three: the fourth attempt would need 3 < 5 - 3. With
// four on the list there is a single attempt, and with five there is none.
void StaffRoster::RefillCandidates() {
    // Each success also shortens the loop, so the list fills up slowly.
    for (int attempt = 0; attempt < kCandidateCount - Count(candidates); ++attempt) {
        if (RandomUtil::Chance()) AddCandidate(StaffFactory::CreateCandidate());
    }
}

int StaffRoster::IndexOfCandidate(const StaffMember& candidate) const {
    const int index = IndexOf(candidates, Share(candidate));
    if (index < 0) Log::ErrorFormat("{} is not a candidate", candidate.name);
    return index;
}

void StaffRoster::OfferHire(StaffMember& candidate, StaffMember& member) {
    Transaction fee = MakeStaffFee(candidate, "Staff.Transaction.Hire");
    // The saving on wages, negative when the candidate costs more: replacing someone on 300 with
    // someone on 400 gives -100.
    fee.projectionChange = member.contract.amount - candidate.contract.amount;
    // Holds both people until the player answers. Dismiss looks up the slot on confirmation, so a
    // change of slots in the meantime is respected.
    auto hire = [roster = Ref(this), incoming = Share(candidate), outgoing = Share(member)] {
        roster->Dismiss(*outgoing, incoming.get(), false);
    };
    Game::Current().finance->ConfirmTransaction(std::move(hire), {}, std::move(fee),
                                                {.colour = TransactionColour::Neutral});
}

void StaffRoster::OfferRenewal(StaffMember& member) {
    auto renew = [renewed = Share(member)] {
        // Sets the length outright and adds nothing: renewing with 3 weekends left gives 12, not
        // 15.
        renewed->contract.remaining = StaffFactory::kContractLength;
        if (auto* view = Service<StaffView>::Find()) view->OnContractRenewed(renewed->GetStaffSlotIndex());
    };
    Game::Current().finance->ConfirmTransaction(std::move(renew), {}, MakeStaffFee(member, "Staff.Transaction.Renew"),
                                                {.colour = TransactionColour::Purchase});
}

// The slot is settled first, then the leaver is released, and the dependent figures come last
// because they must be worked out from the new line-up. With a replacement the news is about the
// arrival, and no dismissal is posted.
void StaffRoster::Dismiss(StaffMember& member, StaffMember* replacement, bool quiet) {
    const int slot = IndexOfStaff(member);
    if (slot < 0) return;

    Game& game = Game::Current();
    // The slot may hold the last reference. Without this one, overwriting it could destroy the
    // member before the release below.
    const auto leaver = Share(member);
    if (replacement) {
        SeatReplacement(slot, *replacement, quiet);
    } else {
        // Those who leave of their own accord have had their post already.
        const bool sacked = !member.HasRunOutOfPatience() && member.contract.GetRemaining() > 0;
        // Posted only when the contract still had time to run and patience had not run out;
        // ReviewMember has posted its own news in the other cases.
        if (sacked && !quiet) PostStaffChange(member, FeedCategory::StaffDismissed, slot);
        // Cleared so that FillEmptySlots sees a gap and puts a junior there.
        At(staff, slot) = nullptr;
        FillEmptySlots();
    }
    game.persons->Release(*leaver);

    game.finance->ProjectStaffWages();
    game.midSeasonReview->RecomputeStaffScore();
    team->championship->runner->RunStep(RankingStep::TeamTracker);
    if (auto* view = Service<StaffView>::Find()) view->OnRosterChanged(quiet);
}

void StaffRoster::DismissStaff(StaffMember& member, bool quiet) {
    Dismiss(member, nullptr, quiet);
}

// Someone who has run out of patience is left out, as they go before the contract matters;
// ReviewMember ranks the two cases the same way.
bool StaffRoster::AnyContractEnding() const {
    return std::ranges::any_of(
        staff, [](const auto& member) { return !member->HasRunOutOfPatience() && IsOnLastWeekend(*member); });
}

bool StaffRoster::HasMemberLeaving() const {
    return std::ranges::any_of(staff, &StaffMember::HasRunOutOfPatience);
}

bool StaffRoster::AnyMemberFlagged() const {
    return std::ranges::any_of(staff, &StaffMember::GetContractFlag);
}

void StaffRoster::Serialise(Archive& archive) {
    archive("staff", staff)("candidates", candidates)("team", team);
    // The rest of the class dereferences slots, candidates and the team without checks, so a load
    // that leaves a null in any of them has to be refused.
    archive.Require(!Contains(staff, nullptr) && !Contains(candidates, nullptr), "a staff member is missing");
    archive.AfterLoad([this, &archive] { archive.Require(team != nullptr, "the staff belong to no team"); });
}

// The cases are ranked, so a member gets one piece of news per race. Lost patience comes first and
// applies to interim members too; the two contract cases don't. News goes out before the
// dismissal, while the member still holds the slot.
void StaffRoster::ReviewMember(StaffMember& member) {
    if (member.HasRunOutOfPatience()) {
        PostNewsAbout(member, FeedCategory::StaffRetired);
        DismissStaff(member, false);
    } else if (IsOnLastWeekend(member)) {
        PostNewsAbout(member, FeedCategory::StaffContractEnding);
    } else if (!member.contract.interim && member.contract.HasExpired()) {
        PostNewsAbout(member, FeedCategory::StaffContractEnded);
        DismissStaff(member, false);
    }
}

// Dismiss calls this while holding the leaver, whose slot is overwritten here.
void StaffRoster::SeatReplacement(int slot, StaffMember& replacement, bool quiet) {
    Contract& contract = replacement.contract;
    // Applies the candidate's own length, wage and fee again, this time with the player's team in
    // place of the no-team placeholder.
    contract.Apply(ContractTerms::ForStaff(contract.GetRemaining(), contract.amount, contract.secondAmount), *team,
                   false);
    SetStaff(replacement, slot);
    // Erased directly and not through RemoveCandidate, which would also release the person who has
    // just been hired.
    std::erase(candidates, Share(replacement));
    Game::Current().player->seasonRecord.CountStaffHire();
    if (!quiet) PostStaffChange(replacement, FeedCategory::StaffHired, slot);
}

}  // namespace undercut
