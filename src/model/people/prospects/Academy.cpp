/*
 * Takes the young-driver programme from paid scouting through enrolment and release to graduation.
 * The prospects live in the game's shared pool, and these functions change it and post the related
 * news. Scouting and releasing finish later, in callbacks, so their effects are not yet there when
 * the call returns.
 */
#include "model/people/prospects/Academy.h"

#include "base/Lists.h"
#include "model/feed/FeedCategory.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Achievements.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/PersonNews.h"
#include "model/people/TuningConstants.h"
#include "model/people/drivers/Driver.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "text/Localisation.h"

namespace undercut {

Money Academy::GetScoutingFee() {
    if (Game::Current().clock->IsFirstYear()) return TuningConstants::firstScoutingFee;
    return At(TuningConstants::scoutingFees, Game::PlayerChampionship().tier);
}

void Academy::RequestScouting(int count, std::function<void(PersonList<YoungDriver>)> onFound) {
    // Everything is captured by copy because this work is handed on to run after the confirmation.
    // Until then the earlier candidates stay in the pool.
    auto scout = [=] {
        UnlockAchievement(Achievement::ScoutingVisited);
        PersonList<YoungDriver>& candidates = Game::Current().youngDrivers->scouted;
        candidates.clear();
        while (Count(candidates) < count) candidates.push_back(Game::Current().youngDrivers->CreateProspect());
        // The callback takes its list by value, so changing it leaves the pool's candidates alone.
        // It must not be empty, as it is called unchecked.
        onFound(candidates);
    };
    const Transaction fee{GetScoutingFee(), FinanceCategory::Drivers, TransactionType::Expense,
                          Localisation::GetText("Academy.Transaction.Scouting")};
    Game::Current().finance->ConfirmTransaction(std::move(scout), {}, fee, {.colour = TransactionColour::Purchase});
}

void Academy::Enrol(const PersonList<YoungDriver>& prospects) {
    // Clearing comes first, so the argument must be a separate list: passing the pool's own
    // scouted list would leave nothing to enrol.
    Game::Current().youngDrivers->scouted.clear();
    for (const auto& prospect : prospects) Game::Current().youngDrivers->AddProspect(*prospect);
    Game::Current().tweetFeed->Post(FeedCategory::ProspectsScouted);
}

bool Academy::CanRelease(const YoungDriver& prospect) {
    // Release marks a prospect as viewed, so one who has already left cannot be released again.
    return !prospect.viewed && Game::Current().youngDrivers->HasSeveralUnseen();
}

void Academy::Release(YoungDriver& prospect, std::function<void()> onReleased) {
    // The shared pointer keeps the prospect alive until the callback has run.
    PostNewsAbout(prospect, FeedCategory::ProspectReleased, [=, leaver = Share(prospect)] {
        Game::Current().youngDrivers->MarkViewed(*leaver);
        if (onReleased) onReleased();
    });
}

void Academy::Graduate(const YoungDriver* chosen) {
    YoungDriverPool& pool = *Game::Current().youngDrivers;
    if (!chosen) Game::Current().tweetFeed->Post(FeedCategory::NoProspectSigned);

    const auto prospects = pool.GetSlots();  // A copy, as each promotion empties a slot.
    for (const auto& prospect : prospects) {
        if (!prospect) continue;
        const std::shared_ptr<Driver> driver = pool.PromoteProspect(*prospect);
        // Empty slots were skipped above, so a null choice matches nobody and graduate is not
        // assigned here.
        if (prospect.get() == chosen) pool.graduate = driver;
    }
}

}  // namespace undercut
