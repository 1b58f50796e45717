/*
 * Runs the week's updates on the current game in a fixed order; only `EndRaceWeek` moves the clock
 * itself.
 */
#include "model/game/CareerWeek.h"

#include "model/car/development/MidSeasonReview.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"

namespace undercut::CareerWeek {

void EndQuietWeek() {
    Game::Current().youngDrivers->AdvanceWeek();
    Game::PlayerTeam().sponsors->EndExpiredDeals();
    Game::Current().player->UpdateRaceWeekFlag();
}

void ReachRaceDay() {
    Game::PlayerTeam().sponsors->EndExpiredDeals();
}

void EndRaceWeek(std::function<void()> onMidSeasonRead) {
    Game& game = Game::Current();
    game.upgrades->AdvanceWeek();
    // Outside mid-season `onMidSeasonRead` is dropped without being run, so nothing essential may
    // depend on it.
    if (MidSeasonReview::IsAtMidSeason())
        game.tweetFeed->Post(FeedCategory::MidSeasonReached, {}, std::move(onMidSeasonRead));
    game.clock->AdvanceToNextSunday();
    // Comes after the clock has moved, so that the flag is updated for the new date.
    game.player->UpdateRaceWeekFlag();
}

}  // namespace undercut::CareerWeek
