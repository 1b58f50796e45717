/*
 * Fills, runs down and values the contract between a person and a team. `Apply` copies an offer
 * into the contract, `DecrementRemaining` counts the race weekends down, and `Release` hands the
 * person back to the no-team placeholder. The team is never meant to be null, which lets the
 * methods here read it unchecked.
 */
#include "model/people/Contract.h"

#include "base/Archive.h"
#include "base/DateTime.h"
#include "base/Random.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"

namespace undercut {

ContractTerms ContractTerms::ForDriver(Money amount, Money secondAmount, DriverStatus teamStatus, int years) {
    return {.amount = amount,
            .secondAmount = secondAmount,
            .teamStatus = teamStatus,
            .years = years,
            .kind = ContractKind::Driver};
}

ContractTerms ContractTerms::ForStaff(int remaining, Money amount, Money secondAmount) {
    return {.amount = amount, .secondAmount = secondAmount, .remaining = remaining, .kind = ContractKind::Staff};
}

// The kind is `Driver` although the default is `None`; the money stays 0 and the length one year.
ContractTerms ContractTerms::CreateEmpty() {
    return {.kind = ContractKind::Driver};
}

Contract::Contract() : team(TeamList::GetNoTeam()) {}

void Contract::Apply(const ContractTerms& terms, Team& newTeam, bool isInterim) {
    interim = isInterim;
    remaining = terms.remaining;
    amount = terms.amount;
    secondAmount = terms.secondAmount;
    kind = terms.kind;
    team = newTeam;
    // The end year comes from the championship's calendar, so it is set only for a real team; with
    // the placeholder the old year stands.
    if (!newTeam.IsNoTeam()) endYear = newTeam.championship->GetContractEndYear(terms.years);
}

void Contract::Renew(const ContractTerms& terms) {
    amount = terms.amount;
    remaining = terms.remaining;
}

void Contract::InitialiseDefault() {
    amount = 0;
    remaining = Random::Range(4, 12);
}

// The wage, the fee and the end year stay as they were, so `kind` and `team` are what tell that
// the contract is over.
void Contract::Release() {
    kind = ContractKind::None;
    remaining = 0;
    team = TeamList::GetNoTeam();
}

void Contract::DecrementRemaining() {
    --remaining;
}

int Contract::GetRemaining() const {
    return std::max(remaining, 0);
}

bool Contract::IsExpiring() const {
    constexpr int kNoticeWeekends = 4;
    // With 3 weekends left the contract is expiring, with 4 it is not yet. An expired one counts
    // as expiring too.
    return remaining < kNoticeWeekends;
}

bool Contract::HasExpired() const {
    return remaining < 1;
}

Money Contract::GetTerminationCost() const {
    return 0;
}

Money Contract::GetRemainingValue() const {
    // A fee of 100 and a wage of 10 with 5 weekends left give 150.
    return secondAmount + amount * remaining;
}

Money Contract::GetSeasonTotal() const {
    // Needs a team that has a championship, whose number of events sets the total.
    return amount * team->championship->GetEventCount();
}

void Contract::Serialise(Archive& archive) {
    // A thousand seasons of weekends either way.
    constexpr int kRemainingLimit = 100'000;
    archive.Enum("kind", kind, ContractKind::None);
    archive.InRange("amount", amount, -kMoneyLimit, kMoneyLimit);
    archive.InRange("secondAmount", secondAmount, -kMoneyLimit, kMoneyLimit);
    archive.InRange("endYear", endYear, 0, DateTime::MaxValue().Year());
    // Negative counts are accepted because `DecrementRemaining` does not stop at zero.
    archive.InRange("remaining", remaining, -kRemainingLimit, kRemainingLimit)("interim", interim)("team", team);
    archive.AfterLoad([this, &archive] { archive.Require(team != nullptr, "a contract names no team"); });
}

}  // namespace undercut
