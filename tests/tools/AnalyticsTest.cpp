/*
 * Checks that analytics hits reach a local server, wait in the preferences file when they cannot
 * be delivered, and are sent again later. The fixture points the shared settings at its own server
 * and gives each test its own preferences file. Tests act through the tracker, the queue or a
 * scene, then call `Expect`, which steps the frames until the numbers of arrived and queued hits
 * settle. Only after that is it meaningful to look at the request bodies or, where delivery is
 * involved, the captured log.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "base/Lists.h"
#include "base/Preferences.h"
#include "engine/Ui.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/base/LogCapture.h"
#include "support/base/TemporaryDirectory.h"
#include "support/ui/LoopbackServer.h"
#include "support/ui/UiDriver.h"
#include "tools/analytics/AnalyticsDemo.h"
#include "tools/analytics/AnalyticsSettings.h"
#include "tools/analytics/AnalyticsTracker.h"

namespace undercut {

using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;

class AnalyticsTest : public testing::Test {
protected:
    AnalyticsTest() {
        // The settings object outlives the fixture, so it is assigned whole here. A test may
        // change any field without putting it back for the next one.
        settings = {.entries = {{"Test", "UA-1"}},
                    .secondEndpoint = server.GetUrl(),
                    .trackScreens = false,
                    .sendDeviceInfo = false};
        Restart();
    }
    // The body runs before the members are destroyed, so the preferences are reopened elsewhere
    // while `directory` still exists.
    ~AnalyticsTest() override { Preferences::Open({}); }

    // Stands for quitting and starting the game again. The path stays the same within a test, so
    // hits queued before the call can be loaded after it.
    void Restart() {
        World::Clear();
        Preferences::Open(directory.path / "preferences.json");
    }
    /// Waits for that many hits to have arrived and to be queued, and a little longer for any that should not.
    void Expect(int arrived, int queued) {
        // Both counts are totals: arrivals add up over the whole test, so a second call to
        // `Expect` must include the hits counted by the first.
        const auto counts = [&] { return std::pair(Count(server.bodies), Count(AnalyticsHitQueue::Load())); };
        for (int frame = 0, since = 0; frame < 20'000 && since < 50; ++frame) {
            ui.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // One frame with other counts starts the 50 over, so a surplus hit arriving late
            // spoils the match. With at least 1 ms a frame, giving up takes 20 seconds or more.
            since = counts() == std::pair(arrived, queued) ? since + 1 : 0;
        }
        EXPECT_EQ(counts(), std::pair(arrived, queued));
    }

    LogCapture log;
    TemporaryDirectory directory;
    UiDriver ui;
    LoopbackServer server;
    AnalyticsSettings& settings = AnalyticsSettings::get_Instance();
};

TEST_F(AnalyticsTest, EveryHitArrivesOnceAndWellFormed) {
    settings.trackScreens = settings.sendDeviceInfo = true;
    Scenes::Load("AnalyticsDemoScene");
    ui.Step();
    ASSERT_TRUE(ui.Press("Item"));
    AnalyticsDemo::SendExampleHits();
    Expect(2 + 21 + 1 + 16, 0);
    // The whole body must match, so a hit delivered at the first attempt ends with `z` and carries
    // no `qt`.
    EXPECT_THAT(server.bodies, testing::Each(testing::MatchesRegex(
                                   "v=1&tid=UA-1&cid=[A-Z]{8}[0-9a-f]+(&[a-z0-9]+=[A-Za-z0-9%._~-]*)+&z=[0-9]+")));
    EXPECT_THAT(server.bodies, Contains(HasSubstr("&t=item&ti=T1&in=Team%20cap&ic=CAP1&ip=300.00&iq=2")).Times(2));
    EXPECT_THAT(log.warnings, Contains(HasSubstr("'tr' does not belong")));
}

TEST_F(AnalyticsTest, FailedHitsSurviveARestartAndAreResentOnce) {
    server.SetUp(false);
    AnalyticsTracker::get_Client().SendScreenView("First");
    AnalyticsTracker::get_Client().SendScreenView("Second");
    // Two hits are the screens above; the third is one the test does not send itself.
    Expect(0, 3);

    Restart();
    server.SetUp(true);
    server.refusedText = "Second";
    AnalyticsTracker::EnsureInstance();
    // The three stored hits and one new one make four: three arrive and the refused "Second" stays
    // queued. "Third" then goes out along with it, giving 3 + 2 = 5.
    Expect(3, 1);
    server.refusedText.clear();
    AnalyticsTracker::get_Client().SendScreenView("Third");
    Expect(5, 0);
    EXPECT_THAT(server.bodies, Contains(ContainsRegex("cd=(First|Second)&z=[0-9]+&qt=[0-9]+$")).Times(2));
    // A hit stamped in the future reports a queue time of 0, not a negative one.
    EXPECT_EQ((AnalyticsQueuedHit{"", AnalyticsQueuedHit::GetTicksNow() * 2}.GetQueueTime()), 0);
}

// The game sends nothing over the network: an endpoint elsewhere is dropped, and a request to one never leaves.
TEST_F(AnalyticsTest, NothingLeavesThisMachine) {
    settings.secondEndpoint = "http://192.0.2.1/collect";
    EXPECT_EQ(AnalyticsTracker::get_Client().get_Endpoint(), "");
    EXPECT_THAT(log.warnings, Contains(HasSubstr("not on this machine")));
    for (const char* url :
         {"http://192.0.2.1/collect", "https://example.org/", "http://127.0.0.1.example.org/", "/collect"}) {
        // No frame is stepped before the checks, so the refusal must be complete when `PostForm`
        // returns.
        const auto request = WebRequest::PostForm(url, "v=1");
        EXPECT_TRUE(request->isDone) << url;
        EXPECT_THAT(request->error, HasSubstr("not on this machine")) << url;
    }
    for (const char* url : {"http://localhost:8080/collect", "http://[::1]/", "http://127.0.0.2/"}) {
        EXPECT_TRUE(WebRequest::IsOnThisMachine(url)) << url;
    }

    // Nor does a redirect lead it elsewhere: it fails at once.
    server.redirectTo = "http://192.0.2.1/collect";
    const auto redirected = WebRequest::PostForm(server.GetUrl(), "v=1");
    for (int frame = 0; frame < 2000 && !redirected->isDone; ++frame) {
        ui.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(redirected->isDone);
    EXPECT_THAT(redirected->error, HasSubstr("redirect"));
}

// However long the network stays away, the store keeps the newest hits only, as does one written by a longer run.
TEST_F(AnalyticsTest, TheQueueKeepsTheNewestHitsOnly) {
    const auto queries = [] {
        std::vector<std::string> texts;
        for (const AnalyticsQueuedHit& hit : AnalyticsHitQueue::Load()) texts.push_back(hit.query);
        return texts;
    };
    // With N as the limit, texts 0 to N + 4 are stored and 0 to 4 fall out, which leaves "5" in
    // front.
    for (int i = 0; i < AnalyticsHitQueue::kMostHits + 5; ++i) AnalyticsHitQueue::Store({std::to_string(i), 1});
    EXPECT_EQ(Count(queries()), AnalyticsHitQueue::kMostHits);
    EXPECT_EQ(queries().front(), "5");
    EXPECT_EQ(queries().back(), std::to_string(AnalyticsHitQueue::kMostHits + 4));

    // Writing the text directly bypasses `Store`, so `Load` itself has to cut 3N records down to
    // the last N, beginning at 2N.
    auto records = nlohmann::json::array();
    for (int i = 0; i < 3 * AnalyticsHitQueue::kMostHits; ++i) records.push_back({std::to_string(i), "1"});
    Preferences::SetString(AnalyticsHitQueue::kPreferenceKey, records.dump());
    EXPECT_EQ(Count(queries()), AnalyticsHitQueue::kMostHits);
    EXPECT_EQ(queries().front(), std::to_string(2 * AnalyticsHitQueue::kMostHits));
}

TEST_F(AnalyticsTest, ADamagedQueueIsDroppedWithOneError) {
    // One bad record condemns the whole queue, even a time that merely starts with a number, such
    // as "12 o'clock".
    for (const char* text : {"[[", R"({"a":1})", R"([["hit","soon"]])", R"([["hit","12 o'clock"]])", "[7]"}) {
        Preferences::SetString(AnalyticsHitQueue::kPreferenceKey, text);
        EXPECT_TRUE(AnalyticsHitQueue::Load().empty()) << text;
        EXPECT_FALSE(Preferences::HasKey(AnalyticsHitQueue::kPreferenceKey));
        // Taking the errors out leaves the list empty, so each text is counted alone and the check
        // at the end sees only later errors.
        EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u) << text;
    }
    // A time that is not a text counts as missing, and a record without a hit has nothing to send.
    Preferences::SetString(AnalyticsHitQueue::kPreferenceKey, R"([["one",5],[3],["two","12","more"],["three"]])");
    const std::vector<AnalyticsQueuedHit> hits = AnalyticsHitQueue::Load();
    EXPECT_THAT(hits, testing::ElementsAre(testing::Field(&AnalyticsQueuedHit::ticks, 0),
                                           testing::Field(&AnalyticsQueuedHit::ticks, 12),
                                           testing::Field(&AnalyticsQueuedHit::ticks, 0)));
    EXPECT_EQ(hits.at(1).query, "two");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(AnalyticsTest, LinksAreDecodedOnceAndAnOverlongErrorIsDropped) {
    // The source would come out as `a%2520b` if it were not decoded before being encoded again.
    // The plus splits the term into two `ck` values, and the stray word, the empty part and the
    // empty medium add nothing.
    AnalyticsTracker::EnsureInstance().HandleCampaignUrl(
        "app://x?utm_source=a%20b&stray&&utm_term=wet+tyres&utm_medium=");
    // The text alone is as long as the limit, so the other parameters push the hit over it. It
    // neither arrives nor queues.
    Log::Error(std::string(AnalyticsClient::kLongestHit, 'x'));
    Expect(2, 0);
    EXPECT_THAT(server.bodies, Contains(HasSubstr("&cs=a%20b&ck=wet&ck=tyres&z=")));
    EXPECT_THAT(log.warnings, testing::ElementsAre(HasSubstr("dropping a hit")));
}

}  // namespace undercut
