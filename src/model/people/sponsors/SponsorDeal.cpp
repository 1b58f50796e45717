/*
 * Tracks one sponsor's dealings with a team as a small state machine. An offer is either signed,
 * which makes it active, or runs out and cools down; an active deal that has run its length cools
 * down as well, and a finished cool-down leads to Inactive. Changes of state go through SetState,
 * which resets the counters of the new state and keeps the sponsor's activeDealCount right. Terms
 * are read from the sponsor, while progress is held here and advanced by Tick.
 */
#include "model/people/sponsors/SponsorDeal.h"

#include <limits>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Math.h"
#include "base/Service.h"
#include "model/feed/TweetFeed.h"
#include "model/game/CareerView.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

// The sponsor is set in TextArgs just for the duration of Post and cleared afterwards, so an
// onClosed that runs later can't rely on it.
void PostAboutSponsor(Sponsor& sponsor, FeedCategory category, std::function<void()> onClosed) {
    TextArgs::sponsor = &sponsor;
    Game::Current().tweetFeed->Post(category, nullptr, std::move(onClosed));
    TextArgs::sponsor = nullptr;
}

}  // namespace

SponsorDeal::SponsorDeal(Team& owner, Sponsor& partner) : sponsor(partner), team(owner) {}

// Needs the slot counters to be consecutive in the enum: slot 4 maps to NewSponsorOffers0 + 4. An
// unknown slot falls back to the counter of slot 0.
GameCounter SponsorDeal::GetCounterKey(int slot) {
    const bool known = slot >= 0 && slot < SponsorManager::kSlotCount;
    return static_cast<GameCounter>(ToInt(GameCounter::NewSponsorOffers0) + (known ? slot : 0));
}

int SponsorDeal::GetSlot() const {
    return sponsor->GetSlot();
}

int SponsorDeal::GetRemaining() const {
    const SponsorDefinition& terms = sponsor->GetDefinition();
    switch (state) {
        case State::Offered: return terms.offerLength - offerAge;
        case State::Active: return terms.dealLength - racesRun;
        case State::CoolingDown:
            // Rounds up to whole weeks: with a cool-down of 90 days, 85 days after the end leave 5
            // days, shown as 1 week.
            return Math::CeilToInt(static_cast<float>(terms.coolDownDays - GetDaysSinceEnded()) / 7.0f);
        case State::Inactive: break;
    }
    // Inactive has no limit, so it counts as endless and not as expired.
    return std::numeric_limits<int>::max();
}

int SponsorDeal::GetDaysSinceEnded() const {
    return (Game::Current().clock->GetDate() - endedDate).Days();
}

// The comparison is strict: a 90-day cool-down is over on day 91, although GetRemaining already
// gives 0 on day 90.
bool SponsorDeal::IsCoolDownOver() const {
    return GetDaysSinceEnded() > sponsor->GetDefinition().coolDownDays && sponsor->IsUnlocked();
}

void SponsorDeal::SetState(State newState) {
    // Must run before the state is overwritten. Going from Active to Active then takes one off and
    // adds one, leaving the count unchanged.
    if (state == State::Active) --sponsor->activeDealCount;
    state = newState;
    switch (state) {
        case State::Offered:
            seen = false;
            offerAge = 0;
            break;
        case State::Active:
            ++sponsor->activeDealCount;
            racesRun = 0;
            break;
        case State::CoolingDown: endedDate = Game::Current().clock->GetDate(); break;
        case State::Inactive: break;
    }
}

void SponsorDeal::MakeOffer() {
    SetState(State::Offered);
}

void SponsorDeal::Activate() {
    SetState(State::Active);
    signedDate = Game::Current().clock->GetDate();
}

// An active deal is just counted here; CheckEnded ends it later. With offerLength 2, an offer
// survives the first call and moves to its cool-down on the second.
void SponsorDeal::Tick() {
    if (state == State::Active) {
        ++racesRun;
    } else if (state == State::CoolingDown) {
        if (IsCoolDownOver()) SetState(State::Inactive);
    } else if (state == State::Offered) {
        ++offerAge;
        if (GetRemaining() > 0) return;
        SetState(State::CoolingDown);
        // SetState leaves seen alone when cooling down, so this still reads the expired offer's
        // flag and takes an unseen offer off its slot's badge.
        if (!seen) Game::Current().counters->Decrement(GetCounterKey(GetSlot()));
    }
}

void SponsorDeal::CheckEnded() {
    if (state != State::Active || GetRemaining() > 0) return;
    PostAboutSponsor(*sponsor, FeedCategory::SponsorEnded, {});
    SetState(State::CoolingDown);
}

// Pays for one session, so two good sessions in a weekend add up to the full bonus. With target 3,
// position 3 pays and position 4 does not.
void SponsorDeal::PayResultBonus(int position) const {
    if (!sponsor->HasPaymentB() || position > sponsor->GetDefinition().targetPosition) return;
    Game& game = Game::Current();
    const Money bonus = sponsor->GetHalfPaymentB();
    game.player->seasonRecord.AddSponsorIncome(bonus);
    game.finance->AddProjectedCategory5(bonus);
}

void SponsorDeal::PostSigned() const {
    // The slot is captured by value and the view is looked up when the post closes, so the
    // callback needs neither this deal nor an open sponsors screen.
    PostAboutSponsor(*sponsor, FeedCategory::SponsorSigned, [slot = GetSlot()] {
        auto* view = Service<CareerView>::Find();
        if (view && view->IsSponsorsScreenShown()) view->SelectSponsorSlot(slot);
    });
}

void SponsorDeal::Serialise(Archive& archive) {
    archive("sponsor", sponsor)("team", team).Enum("state", state, State::Inactive);
    archive("signedDate", signedDate)("endedDate", endedDate);
    archive("racesRun", racesRun)("offerAge", offerAge)("seen", seen);
    archive.AfterLoad(
        [this, &archive] { archive.Require(sponsor && team, "a sponsor deal names no sponsor or team"); });
}
UNDERCUT_SAVED_TYPE(SponsorDeal);

}  // namespace undercut
