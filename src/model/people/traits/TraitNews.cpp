/*
 * Moves the pending trait news of the player's drivers into the tweet feed. It first copies all
 * news into one list and clears it at the drivers, then posts the list in order.
 */
#include "model/people/traits/TraitNews.h"

#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/people/traits/TraitDefinitionTable.h"
#include "model/text/TextArgs.h"

namespace undercut {

void PostTraitNews(std::function<void()> onRead) {
    std::vector<std::pair<std::shared_ptr<Driver>, TraitTweetData>> items;
    for (const auto& driver : Game::PlayerTeam().drivers) {
        for (const TraitTweetData& news : driver->traits.pendingNews) items.emplace_back(driver, news);
        // Cleared as soon as it is copied, so the next call does not post the same news again.
        driver->traits.ClearPendingNews();
    }
    if (items.empty()) onRead();

    for (const auto& item : items) {
        const auto& [driver, news] = item;
        const TraitDefinition* trait = TraitDefinitionTable::FindById(news.tweetTrait);
        TextArgs::subject = driver;
        TextArgs::trait = trait;
        // Compares addresses, not contents, so only the last post carries the callback even when
        // two items are alike.
        Game::Current().tweetFeed->Post(news.category, driver, &item == &items.back() ? onRead : nullptr, false,
                                        {trait, driver, static_cast<TweetArguments::Caption>(news.kind)});
    }
}

}  // namespace undercut
