/*
 * Checks the tutorial's record of completed pages, its place in a saved career and the calls it
 * passes on to an overlay. Progress is kept by the manager itself, so it works with no overlay
 * present. A recording overlay, registered as a service in the last test alone, turns each
 * forwarded call into a word so that one string shows them all in order.
 */
#include "model/game/TutorialManager.h"

#include "base/Service.h"
#include "support/model/CareerTest.h"

namespace undercut {
namespace {

/// Records what reaches the overlay.
class RecordingOverlay final : public TutorialView {
public:
    void RefreshScreenSteps() override { heard += "refresh "; }
    void CompleteStepsOfYear() override { heard += "year "; }
    void NotifyEvent(TutorialEvent event) override { heard += fmt::format("event{} ", static_cast<int>(event)); }
    // Answers true in both ways, the opposite of what the manager gives without an overlay, so a
    // test can tell that both the result and the reference parameter came from here.
    bool HasStepForCurrentScreen(bool& allDone) override {
        allDone = true;
        return true;
    }
    void SetCurrentScreenPage(int page) override { heard += fmt::format("page{} ", page); }
    void ShowIndexedStep(int index) override { heard += fmt::format("show{} ", index); }
    void HideIndexedStep(int index) override { heard += fmt::format("hide{} ", index); }

    std::string heard;
};

class TutorialManagerTest : public CareerTest {
protected:
    static TutorialManager& tutorial() { return *game().tutorial; }
};

TEST_F(TutorialManagerTest, RegisteringKeepsProgressAndUnknownPagesStayIncomplete) {
    tutorial().Register(7);
    tutorial().SetCompleted(7, true);
    // Registering a page again must not reset it, so the completion set just before has to remain.
    tutorial().Register(7);
    EXPECT_TRUE(tutorial().IsCompleted(7));

    // Completing a page that was never registered is ignored, and does not register it either.
    tutorial().SetCompleted(99, true);
    EXPECT_FALSE(tutorial().IsCompleted(99));
    EXPECT_FALSE(tutorial().IsRegistered(99));
}

TEST_F(TutorialManagerTest, SkippingCompletesEveryPageEvenWithoutAnOverlay) {
    for (int id : {1, 2, 3}) tutorial().Register(id);
    tutorial().SetAllCompleted(true);
    for (int id : {1, 2, 3}) EXPECT_TRUE(tutorial().IsCompleted(id));

    // Starts as true, so the false expected below must have been written by the call.
    bool allDone = true;
    EXPECT_FALSE(tutorial().HasStepForCurrentScreen(allDone));
    EXPECT_FALSE(allDone);
    tutorial().ShowIndexedStep(0);  // Nobody to tell, and no harm done.
}

TEST_F(TutorialManagerTest, ProgressAndTheInfoPopupTravelWithTheSavedCareer) {
    tutorial().Register(1);
    tutorial().Register(2);
    tutorial().SetCompleted(2, true);
    tutorial().MarkInfoPopupSeen();

    // Loading replaces the game, and with it the manager. The helper looks the manager up on every
    // call, so the checks below read the loaded one.
    Career::Load(Career::Save());
    EXPECT_FALSE(tutorial().IsCompleted(1));
    EXPECT_TRUE(tutorial().IsCompleted(2));
    EXPECT_TRUE(tutorial().IsRegistered(1));
    EXPECT_FALSE(tutorial().ShouldShowInfoPopup());
}

TEST_F(TutorialManagerTest, ACareerSavedWithoutATutorialStartsItAfresh) {
    std::string saved = Career::Save();
    const auto start = saved.find(",\"tutorial\"");
    // Without this, a key that is not found would make the erase below throw instead of failing
    // with a clear message.
    ASSERT_NE(start, std::string::npos);
    // The cut begins at the comma before the key and stops short of the closing brace, so the text
    // around it stays well formed.
    saved.erase(start, saved.find('}', start) - start);  // The member only: its object is left unreferenced.
    Career::Load(saved);
    ASSERT_NE(game().tutorial, nullptr);
    EXPECT_TRUE(tutorial().ShouldShowInfoPopup());
}

TEST_F(TutorialManagerTest, TheOverlayHearsEveryForwardedCall) {
    RecordingOverlay overlay;
    // Declared after the overlay, so the registration ends before the overlay is destroyed.
    const Service<TutorialView> service{overlay};
    tutorial().OnSeasonEnd();
    tutorial().NotifyEvent(TutorialEvent::PointerDone);
    tutorial().SetCurrentScreenPage(2);
    tutorial().ShowIndexedStep(0);
    tutorial().HideIndexedStep(0);
    // Clearing all progress also tells the overlay to refresh its steps, which gives the last word
    // of the string below.
    tutorial().SetAllCompleted(false);
    EXPECT_EQ(overlay.heard, "year event2 page2 show0 hide0 refresh ");
    bool allDone = false;
    EXPECT_TRUE(tutorial().HasStepForCurrentScreen(allDone));
    EXPECT_TRUE(allDone);
}

}  // namespace
}  // namespace undercut
