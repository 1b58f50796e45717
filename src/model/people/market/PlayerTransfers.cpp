/*
 * Turns the player's decisions about drivers and staff into a bill and an action. The Request
 * functions word the texts, build transactions for the costs and hand them to the finance ledger
 * along with a closure that does the work. Those closures hold a share of the people and copies of
 * the terms and callbacks, as they outlive the call. The approach functions skip the ledger and
 * act at once, with the graduate's Reserve status marking an open approach. Texts about a person
 * rely on the shared TextArgs, which have to be set before each lookup.
 */
#include "model/people/market/PlayerTransfers.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/MathUtility.h"
#include "model/feed/FeedCategory.h"
#include "model/game/Achievements.h"
#include "model/game/Game.h"
#include "model/people/PersonNews.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/staff/StaffRoster.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"
#include "text/TextUtility.h"

namespace undercut {

namespace {

constexpr int kApproachLengthType = 2;

// Equal ratings resolve to the earliest entry: 0.6, 0.4, 0.4 gives 1. The list must not be empty,
// since the result would then be 0 with no such entry.
template <class People>
int IndexOfLowestRated(const People& people) {
    const auto lowest =
        std::ranges::min_element(people, {}, [](const auto& person) { return person->stats.GetRating(); });
    return static_cast<int>(lowest - people.begin());
}

std::string WordAbout(Person& person, std::string_view key) {
    TextArgs::subject = person;
    return GameUtility::StripTags(Localisation::GetText(key));  // A name in a bill is no link.
}

Transaction MakeSeverance(Person& person) {
    const Contract& contract = person.GetContract();
    return {contract.GetTerminationCost(), FinanceCategory::Drivers, TransactionType::Expense,
            WordAbout(person, "Transfer.Transaction.Release"), contract.amount};
}

Transaction MakeSigningFee(Driver& driver, const ContractTerms& terms) {
    return {terms.secondAmount, FinanceCategory::Drivers, TransactionType::Expense,
            WordAbout(driver, "Transfer.Transaction.Fee"), -terms.amount};
}

void ConfirmSeverance(Person& person, std::string_view titleKey, std::string_view bodyKey,
                      std::function<void()> release) {
    const ConfirmationOptions options{
        .colour = TransactionColour::Warning, .title = WordAbout(person, titleKey), .body = WordAbout(person, bodyKey)};
    Game::Current().finance->ConfirmTransaction(std::move(release), {}, MakeSeverance(person), options);
}

}  // namespace

int PlayerTransfers::GetWeakestSeat() {
    return IndexOfLowestRated(Game::PlayerTeam().drivers);
}

int PlayerTransfers::GetWeakestStaffSlot() {
    return IndexOfLowestRated(Game::PlayerTeam().GetStaffRecords());
}

void PlayerTransfers::RequestRelease(Driver& driver, Callback onReleased, Callback onRead) {
    ConfirmSeverance(driver, "Transfer.ReleaseDriver.Title", "Transfer.ReleaseDriver.Body",
                     [=, leaver = Share(driver)] {
                         // The post is worded while the driver still has a team.
                         PostNewsAbout(*leaver, FeedCategory::DriverReleased, onRead);
                         Game::PlayerTeam().driverTransfers->ReleaseDriver(*leaver);
                         if (onReleased) onReleased();
                     });
}

void PlayerTransfers::RequestRelease(StaffMember& member) {
    ConfirmSeverance(member, "Transfer.ReleaseStaff.Title", "Transfer.ReleaseStaff.Body",
                     [leaver = Share(member)] { Game::PlayerTeam().staffRoster->DismissStaff(*leaver, true); });
}

void PlayerTransfers::RequestRenewal(Driver& driver, const ContractTerms& terms, Callback onRenewed,
                                     Callback onCancelled) {
    // The old wage enters with a plus and the new one, in MakeSigningFee, with a minus: an old
    // wage of 50 and a new one of 80 come to 50 - 80 = -30. Ending the old contract costs nothing
    // here, hence the zero.
    const Transaction oldWage{0, FinanceCategory::Drivers, TransactionType::Expense,
                              Localisation::GetText("Transfer.Transaction.OldContract"), driver.contract.amount};
    auto renew = [=, renewed = Share(driver)] {
        // Without an outgoing driver, CompleteSigning renews the contract instead of filling a
        // seat.
        Game::PlayerTeam().driverTransfers->CompleteSigning(*renewed, nullptr, terms);
        if (onRenewed) onRenewed();
        PostNewsAbout(*renewed, FeedCategory::DriverRenewed);
    };
    Game::Current().finance->ConfirmTransactionWithOption(std::move(renew), std::move(onCancelled),
                                                          {oldWage, MakeSigningFee(driver, terms)},
                                                          {.colour = TransactionColour::Purchase, .skipLimit = true});
}

void PlayerTransfers::RequestSigning(Driver& newcomer, Driver& outgoing, const ContractTerms& terms, Callback onSigned,
                                     Callback onRead) {
    auto sign = [=, incoming = Share(newcomer), leaver = Share(outgoing)] {
        // Read before the signing, which puts the status from the terms in its place.
        const bool isGraduate = incoming->contract.teamStatus == DriverStatus::Reserve;
        Game::PlayerTeam().driverTransfers->CompleteSigning(*incoming, leaver.get(), terms);
        if (onSigned) onSigned();
        PostNewsAbout(*incoming, isGraduate ? FeedCategory::ProspectSigned : FeedCategory::DriverSigned, onRead);
    };
    // Needed only while these texts are worded, and cleared afterwards so that it does not linger
    // for later ones.
    TextArgs::secondSubject = newcomer;
    const ConfirmationOptions options{.title = Localisation::GetText("Transfer.Signing.Title"),
                                      .body = WordAbout(outgoing, "Transfer.Signing.Body")};
    TextArgs::secondSubject = nullptr;
    Game::Current().finance->ConfirmTransactionWithOption(
        std::move(sign), {}, {MakeSigningFee(newcomer, terms), MakeSeverance(outgoing)}, options);
}

ContractTerms PlayerTransfers::OpenApproach(Driver& graduate) {
    // RequestSigning takes a driver with this status for a graduate. The terms returned offer
    // Second instead, which replaces it if the approach is accepted.
    graduate.contract.teamStatus = DriverStatus::Reserve;
    const Money wage = graduate.contract.GetLowestWage(Game::PlayerChampionship().GetEventCount());
    return ContractTerms::ForDriver(MathUtility::RoundToThousand(static_cast<int>(wage)), 0, DriverStatus::Second,
                                    kApproachLengthType);
}

void PlayerTransfers::AcceptApproach(Driver& graduate, Driver& outgoing, const ContractTerms& terms, Callback onRead) {
    Game::PlayerTeam().driverTransfers->CompleteSigning(graduate, &outgoing, terms);
    // The approach is closed only after the graduate has a seat.
    Game::Current().youngDrivers->graduate = nullptr;
    UnlockAchievement(Achievement::ProspectChosen);
    PostNewsAbout(graduate, FeedCategory::ProspectSigned, std::move(onRead));
}

void PlayerTransfers::DeclineApproach(Driver& graduate, Callback onRead) {
    // Takes back the status set by OpenApproach, as a later signing would otherwise be reported as
    // that of a prospect. It becomes Equal whatever it was before the approach.
    graduate.contract.teamStatus = DriverStatus::Equal;
    Game::Current().youngDrivers->graduate = nullptr;
    PostNewsAbout(graduate, FeedCategory::ProspectDeclined, std::move(onRead));
}

}  // namespace undercut
