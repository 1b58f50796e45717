/*
 * Moves deals between two places: slots holds the signed ones, one per slot, and deals holds open
 * offers and cool-downs. GenerateOffers fills deals from the shuffled market, SignDeal moves an
 * offer into its slot, and EndExpiredDeals moves a finished deal back to cool down. ProcessWeekend
 * advances both places by one weekend but leaves finished deals in their slots until
 * EndExpiredDeals is called. Both end in RefreshDeals, which tops up the offers. The selected deal
 * is remembered as a slot number, so it follows whatever that slot holds.
 */
#include "model/people/sponsors/SponsorManager.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/Game.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorMarket.h"
#include "model/people/team/Team.h"
#include "model/season/finance/FinanceLedger.h"
#include "text/Localisation.h"

namespace undercut {

void SponsorManager::Initialise(Team& owner) {
    // Must be set before the market is called, because the market calls back into GetOrCreateDeal
    // and GenerateOffers, which use the team.
    team = owner;
    Game::Current().sponsorMarket->AssignInitialSponsors(owner);
}

bool SponsorManager::IsSponsorFeatureUnlocked() {
    return Game::Current().upgrades->IsCompleted(UpgradeId::HospitalitySuite);
}

SponsorManager::DealPtr SponsorManager::GetSlot(int slot) const {
    return At(slots, slot);
}

std::vector<SponsorManager::DealPtr> SponsorManager::GetDealsForSlot(int slot) const {
    std::vector<DealPtr> offers;
    for (const DealPtr& deal : deals) {
        if (deal->GetState() == SponsorDeal::State::Offered && deal->GetSlot() == slot) offers.push_back(deal);
    }
    return offers;
}

// Returns a copy without the empty slots, so a caller such as EndExpiredDeals can clear slots
// while it loops.
std::vector<SponsorManager::DealPtr> SponsorManager::GetSlotDeals() const {
    std::vector<DealPtr> active(slots.begin(), slots.end());
    std::erase(active, nullptr);
    return active;
}

std::vector<SponsorManager::DealPtr> SponsorManager::GetResultBonusDeals() const {
    std::vector<DealPtr> active = GetSlotDeals();
    std::erase_if(active, [](const DealPtr& deal) { return !deal->sponsor->HasPaymentB(); });
    return active;
}

// Searches the offers and cool-downs but not the signed deals. A new deal starts Inactive and is
// not in the list until AddOffer puts it there.
SponsorManager::DealPtr SponsorManager::GetOrCreateDeal(Sponsor& sponsor) {
    for (const DealPtr& deal : deals) {
        if (deal->sponsor == &sponsor) return deal;
    }
    return std::make_shared<SponsorDeal>(*team, sponsor);
}

void SponsorManager::AddOffer(DealPtr deal, bool silent) {
    if (Contains(deals, deal)) {
        Log::Error(deal->sponsor->GetNameKey(), " already has an offer out to ", team->name);
    } else {
        deals.push_back(deal);
    }
    // Also runs for a deal already in the list, whose offer then starts again with age 0.
    deal->MakeOffer();
    if (!silent) Game::Current().counters->Increment(SponsorDeal::GetCounterKey(deal->GetSlot()));
}

// Shuffling decides which sponsors get the few places, since a slot stops at three open offers.
// Slots that are filled or locked get none.
void SponsorManager::GenerateOffers() {
    for (Sponsor* sponsor : Game::Current().sponsorMarket->GetShuffledSponsors()) {
        const int slot = sponsor->GetSlot();
        if (GetSlot(slot) || IsSlotLocked(slot)) continue;
        if (!sponsor->IsAvailableTo(*team) || Count(GetDealsForSlot(slot)) >= kMaxOffersPerSlot) continue;
        const DealPtr deal = GetOrCreateDeal(*sponsor);
        // GetOrCreateDeal may return a deal that is already on offer or still cooling down; both
        // are passed over here.
        if (deal->GetState() == SponsorDeal::State::Inactive) AddOffer(deal, false);
    }
}

void SponsorManager::SignDeal(DealPtr deal, bool initial) {
    DealPtr& slot = At(slots, deal->GetSlot());
    // These two checks log and do not stop the signing: the new deal takes the slot either way.
    if (slot) Log::Error(deal->sponsor->GetNameKey(), " was signed over ", slot->sponsor->GetNameKey());
    if (!initial && !deal->IsCoolDownOver()) Log::Error(deal->sponsor->GetNameKey(), " was signed while unavailable");

    deal->Activate();
    // Has to follow Activate, which sets racesRun to 0. A dealLength of 3 gives racesRun 2,
    // leaving one weekend to run.
    if (initial) deal->racesRun = deal->sponsor->GetDefinition().dealLength - 1;
    std::erase(deals, deal);
    slot = deal;

    Game::Current().finance->ProjectCategory4();
    if (!initial) deal->PostSigned();
}

// The signing is packed into a callback that holds its own references to the manager and the deal,
// because it may run after the player has confirmed. The upfront amount is fixed when the callback
// is made, so the recorded income matches the payment shown. A sponsor that pays for results alone
// has no money to confirm and is signed at once.
void SponsorManager::AcceptOffer(DealPtr deal, std::function<void()> onSigned) {
    const Sponsor& sponsor = *deal->sponsor;
    const auto sign = [manager = Ref(this), deal, onSigned, upfront = sponsor.GetPaymentA()] {
        Game::Current().player->seasonRecord.AddSponsorIncome(upfront);
        manager->SignDeal(deal, false);
        if (onSigned) onSigned();
    };
    if (!sponsor.HasPaymentA() && !sponsor.HasBonus()) {
        sign();
        return;
    }
    const Transaction payment{sponsor.GetPaymentA(), FinanceCategory::Sponsors, TransactionType::Income,
                              Localisation::GetText(sponsor.GetNameKey()), sponsor.GetBonusAmount()};
    // An income, which the overdraft limit never refuses: signing is how an overdrawn team pays its way.
    Game::Current().finance->ConfirmTransaction(sign, {}, payment,
                                                {.colour = TransactionColour::Award, .skipLimit = true});
}

// Compares identity, so null, an open offer or a deal no longer in its slot clears the selection.
void SponsorManager::SelectDeal(const SponsorDeal* deal) {
    selectedSlot = deal && GetSlot(deal->GetSlot()).get() == deal ? deal->GetSlot() : kNoSlot;
}

SponsorManager::DealPtr SponsorManager::GetSelectedDeal() const {
    return selectedSlot == kNoSlot ? nullptr : GetSlot(selectedSlot);
}

void SponsorManager::PayResultBonusForSelected(int position) const {
    if (const DealPtr deal = GetSelectedDeal()) deal->PayResultBonus(position);
}

// Offers are generated last, after the ticks, so a new one does not age in the weekend that
// creates it. The selection lasts for one weekend and has to be made again.
void SponsorManager::ProcessWeekend() {
    for (const DealPtr& deal : deals) deal->Tick();
    std::erase_if(deals, [](const DealPtr& deal) { return deal->GetState() == SponsorDeal::State::Inactive; });
    for (const DealPtr& deal : GetSlotDeals()) deal->Tick();
    selectedSlot = kNoSlot;
    RefreshDeals();
}

void SponsorManager::EndExpiredDeals() {
    bool anyEnded = false;
    for (const DealPtr& deal : GetSlotDeals()) {
        deal->CheckEnded();
        if (deal->GetState() == SponsorDeal::State::Active) continue;
        // The ended deal stays known during its cool-down, which keeps RefreshDeals below from
        // offering the same sponsor again straight away.
        deals.push_back(deal);
        At(slots, deal->GetSlot()).reset();
        anyEnded = true;
    }
    if (anyEnded) Game::Current().finance->ProjectCategory4();
    RefreshDeals();
}

// Drops cool-downs that ran out by date since the last Tick. Their sponsors then get a fresh deal
// object if they are drawn again.
void SponsorManager::RefreshDeals() {
    std::erase_if(deals, [](const DealPtr& deal) {
        return deal->GetState() == SponsorDeal::State::CoolingDown && deal->IsCoolDownOver();
    });
    GenerateOffers();
}

void SponsorManager::Serialise(Archive& archive) {
    archive("team", team)("slots", slots)("deals", deals);
    archive.InRange("selectedSlot", selectedSlot, kNoSlot, kSlotCount - 1);
    // An empty slot may be null in a save, but the list may not, as its loops use the entries
    // unchecked.
    archive.Require(!Contains(deals, nullptr), "a sponsor deal is missing");
    archive.AfterLoad([this, &archive] { archive.Require(team != nullptr, "the sponsors belong to no team"); });
}
UNDERCUT_SAVED_TYPE(SponsorManager);

}  // namespace undercut
