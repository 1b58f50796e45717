/*
 * Checks how the feed queues posts, picks wordings and senders, and keeps its recent entries. The
 * fixture is itself the popup view: posts that the feed shows arrive in its list, and its open
 * flag tells the feed whether a popup is in the way. A test therefore clears that flag to have the
 * next post shown at once, or leaves it set to make posts wait. The last test looks at the table
 * of wordings alone.
 */
#include <map>
#include <set>

#include "base/Service.h"
#include "model/database/GameDatabase.h"
#include "model/feed/TweetDatabase.h"
#include "model/feed/TweetFeed.h"
#include "model/feed/TweetView.h"
#include "model/feed/TweetWordings.h"
#include "model/game/GameCounters.h"
#include "model/people/PersonRegistry.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/prospects/YoungDriver.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/race/session/RaceSession.h"
#include "model/text/TextArgs.h"
#include "support/model/CareerTest.h"

namespace undercut {
namespace {

// Plays the part of the popup and records what it is given. Nothing closes the popup by itself, so
// the flag stays set after the first post until a test clears it.
class TweetFeedTest : public CareerTest, public TweetView {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        // Registers the fixture as the view once the base fixture has set up the career. The
        // optional lets a test withdraw the view by resetting it.
        view.emplace(*this);
    }

    bool IsOpen() const override { return open; }
    void ShowTweet(PostedTweet tweet) override {
        open = true;
        shown.push_back(std::move(tweet));
    }

    static TweetFeed& feed() { return *game().tweetFeed; }
    static int UnreadCount() { return game().counters->GetValue(GameCounter::UnreadFeedItems); }

    std::optional<Service<TweetView>> view;
    std::vector<PostedTweet> shown;
    bool open = false;
};

TEST_F(TweetFeedTest, QueuesPostsBehindTheOpenPopupAndOnlyTheLastContinues) {
    // Three posts at once: the first is shown and entered in the feed, while the other two wait
    // behind it.
    feed().PostRepeated(FeedCategory::DebtCleared, 3, nullptr, [] {});
    EXPECT_EQ(feed().GetRecentEntries().size(), 1u);

    while (feed().HasPendingTweets()) feed().ShowNextPending();
    ASSERT_EQ(shown.size(), 3u);
    // The callback travels with the final post alone, so the game goes on after the whole series
    // and not after the first popup.
    EXPECT_FALSE(shown[0].onClosed || shown[1].onClosed);
    EXPECT_TRUE(shown[2].onClosed);
    EXPECT_EQ(feed().GetRecentEntries().back()->content, shown[2].text);
    EXPECT_FALSE(feed().HasUnreadEntries());
}

TEST_F(TweetFeedTest, ContinuesAtOnceWhenNothingCanBeShown) {
    int continued = 0;
    const auto count = [&] { ++continued; };
    feed().Post(FeedCategory::None, nullptr, count);
    feed().Post(FeedCategory::NoProspectSigned, nullptr, count);  // The academy is empty, so nobody can send it.
    feed().PostRepeated(FeedCategory::DebtCleared, 0, nullptr, count);
    feed().PostRepeated(FeedCategory::DebtCleared, -1, nullptr, count);
    // From here on no view is registered, so a category that has wordings cannot be shown either.
    view.reset();
    feed().Post(FeedCategory::DebtCleared, nullptr, count);

    // One call for each way of showing nothing: no category, no sender, a count of 0, a count of
    // -1, and no view. A callback that is dropped would leave the game waiting.
    EXPECT_EQ(continued, 5);
    EXPECT_FALSE(feed().HasRecentEntries());
}

TEST_F(TweetFeedTest, UsesEveryWordingBeforeRepeatingOneEvenAcrossASave) {
    feed().PostRepeated(FeedCategory::DebtCleared, 3);
    feed().FlushPendingToFeed();
    // Replaces the running career with its saved copy; the feed is fetched anew on each use, so
    // the calls below reach the loaded one.
    Career::Load(Career::Save());
    feed().PostRepeated(FeedCategory::DebtCleared, 3);
    feed().FlushPendingToFeed();

    ASSERT_EQ(feed().GetRecentEntries().size(), 6u);
    std::set<std::string> firstFive;
    // Three posts before the save and two after it must all differ. The sixth is left out, as it
    // may repeat a wording.
    for (int i = 0; i < 5; ++i) firstFive.insert(feed().GetRecentEntries()[i]->content);
    EXPECT_EQ(firstFive.size(), 5u);
}

TEST_F(TweetFeedTest, ASubjectOrAuthorSendsThePostOnlyWhenItFitsTheWording) {
    Driver& driver = team().GetSeatedDriver(1);
    const FeedAuthor* author = GameDatabase::Get().feedAuthorTable.FindById(4);
    TextArgs::subject = driver;
    for (int post = 0; post < 5; ++post) {
        // Closes the popup so that each post is shown, and therefore recorded, instead of being
        // queued.
        open = false;
        feed().PostTweet(FeedCategory::TalksFailed, driver, author, nullptr, {}, false, {});
    }
    for (const PostedTweet& tweet : shown) {
        const bool fromAuthor = tweet.senderKind == SubjectKind::FeedAuthor;
        // Both a driver and an author are offered, and the wording's sender kind decides which one
        // signs the post.
        EXPECT_TRUE(tweet.sender == (fromAuthor ? TweetSender(author) : TweetSender(Share<Person>(driver))));
    }
}

TEST_F(TweetFeedTest, TheBestPickGoesFromTheMostSpecificWordingToTheLeast) {
    game().raceSession->SetChampionship(championship());
    std::vector<int> scores;
    do {
        const PickedTweet pick = TweetDatabase::Get().PickBestTemplate(FeedCategory::WeekendPreview, feed(), nullptr);
        // Picks continue until a wording without conditions comes up, which is the least specific
        // there can be.
        scores.push_back(Required(pick.wording).GetConditionCount());
    } while (scores.back() > 0);
    EXPECT_GE(scores.front(), 2);
    // Sorted when read backwards means that the scores never rise: 3, 2, 2, 0 passes, 2, 3, 0
    // fails.
    EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend()));
}

TEST_F(TweetFeedTest, DroppingOldEntriesFreesTheirFansAndTheirUnreadCount) {
    // Taken before any post, to show at the end that the senders of dropped entries have left the
    // registry.
    const int personCount = game().persons->GetCount();
    for (int post = 0; post < 100; ++post) feed().AddToFeedOnly(FeedCategory::CareerStarted);
    EXPECT_EQ(feed().GetRecentEntries().size(), TweetFeed::kMaxRecentEntries);
    // Of 100 unread posts, 20 still count; the dropped ones must be taken off the counter.
    EXPECT_EQ(UnreadCount(), 20);

    // These posts are shown, so they count as read while they push out the remaining unread
    // entries.
    for (int post = 0; post < 200; ++post) {
        open = false;
        feed().Post(FeedCategory::TeamPromoted);
    }
    EXPECT_EQ(UnreadCount(), 0);
    EXPECT_EQ(game().persons->GetCount(), personCount);
}

TEST_F(TweetFeedTest, EachKindOfPersonPostsUnderAHandleOfItsOwnKind) {
    const auto youngster = game().persons->Create<YoungDriver>();
    const auto fan = game().persons->Create<PlaceholderPerson>();
    const std::pair<const Person*, std::pair<int, int>> people[] = {
        {game().player.get(), {10'000'096, 10'000'096}}, {&team().GetSeatedDriver(0), {10'000'091, 10'000'095}},
        {youngster.get(), {10'000'091, 10'000'095}},     {team().GetStaff(0), {10'000'001, 10'000'005}},
        {fan.get(), {10'000'006, 10'000'090}},
    };
    for (const auto& [person, range] : people) {
        // The handle is drawn at random, so 50 draws make a stray outside the range likely to
        // show.
        for (int draw = 0; draw < 50; ++draw) {
            const std::string key = TweetFeed::PickHandleKey(Required(person));
            ASSERT_TRUE(key.starts_with("Handle.")) << key;
            // Reads the number after the dot: "Handle.10000091" gives 10,000,091.
            const int number = std::stoi(key.substr(key.find('.') + 1));
            EXPECT_GE(number, range.first) << person->name;
            EXPECT_LE(number, range.second) << person->name;
        }
    }
}

TEST(TweetWordingsTest, TraitNewsIsToldMostlyByTheDriverItConcerns) {
    std::map<FeedCategory, int> fromTheDriver;
    for (const TweetWording& row : GetTweetWordings()) {
        if (row.senderKind == SubjectKind::TraitDriver) ++fromTheDriver[row.category];
    }
    int total = 0;
    for (const auto& [category, count] : fromTheDriver) {
        EXPECT_GE(count, 2) << std::hex << ToInt(category);
        total += count;
    }
    // A category with no such wording never enters the map, so the minimum of two above cannot
    // catch it; this count does.
    EXPECT_EQ(fromTheDriver.size(), 29u);
    EXPECT_EQ(total, 60);
}

}  // namespace
}  // namespace undercut
