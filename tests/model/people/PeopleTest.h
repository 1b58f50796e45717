/*
 * Gives the people tests a career fixture with short ways to reach the market, seated drivers and
 * a free driver, and stands in as the tweet view so that posts land in a list. The helpers return
 * references to live game objects, so changes made through them last for the rest of the test.
 */
#pragma once

#include "base/Lists.h"
#include "base/Service.h"
#include "model/feed/TweetView.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"
#include "support/model/CareerTest.h"

namespace undercut {

/// A career in which the feed's posts are kept for the test to look at.
class PeopleTest : public CareerTest, public TweetView {
protected:
    bool IsOpen() const override { return false; }
    void ShowTweet(PostedTweet tweet) override { posts.push_back(std::move(tweet)); }

    static DriverMarket& market() { return *game().driverMarket; }
    static Driver& ours(int seat) { return team().GetSeatedDriver(seat); }
    static Driver& rival(int teamId, int seat) { return game().teams->FindById(teamId).GetSeatedDriver(seat); }
    static Driver& freeDriver() { return *market().GetFreeDrivers().front(); }

    static void SetAllAttributes(Driver& driver, int value, int potential = BoundedStat::kMax) {
        for (DriverAttribute attribute : kDriverAttributes) driver.stats.SetAttribute(attribute, value, potential);
    }

    std::vector<PostedTweet> posts;

private:
    // Declared after posts, so it is destroyed first and the list outlives it.
    Service<TweetView> service{*this};
};

}  // namespace undercut
