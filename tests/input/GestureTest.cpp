/*
 * Feeds scripted touches, mouse moves and wheel turns through Input to one object that carries the
 * hub and its recognizers, and compares the events that come out as a string of words. A test
 * first connects events with Hear or a lambda that calls Note; then Play runs a script and returns
 * what was heard. The recognizers live on between the scripts of a test, so a case can also show
 * what an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <sstream>

#include "base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "input/DragRecognizer.h"
#include "input/GestureEventHub.h"
#include "input/PinchTwistRecognizer.h"
#include "input/PointerTracker.h"
#include "input/SwipeRecognizer.h"
#include "input/TapPressRecognizer.h"

namespace undercut {
namespace {

using Hub = GestureEventHub;

/// Plays a script of touches and writes down the events that it listens to.
class GestureTest : public testing::Test, public Trackable {
protected:
    void SetUp() override {
        object = &GameObject::Create("Gestures");
        object->AddComponent<Hub>();
        taps = &object->AddComponent<TapPressRecognizer>();
        pinches = &object->AddComponent<PinchTwistRecognizer>();
        object->AddComponent<DragRecognizer>();
        object->AddComponent<SwipeRecognizer>();
        object->AddComponent<PointerTracker>();
    }
    void TearDown() override {
        World::Clear();
        Time::Reset();
    }

    template <class Event>
    void Hear(Event& event, std::string name) {
        event.Connect(*this, [this, name] { Note(name); });
    }
    void Note(const std::string& text) { heard += (heard.empty() ? "" : " ") + text; }

    /// "d", "m", "u" and "c" put a finger down, move, lift and cancel it: `d FINGER X Y`. `w N` waits for N frames.
    std::string Play(const std::string& script) {
        heard.clear();
        // The 30 extra frames let waiting gestures run out, so their events land in this script's
        // result and not in the next one's.
        std::istringstream words(script + " w 30");
        for (char verb; words >> verb;) {
            int number = 0;
            words >> number;
            for (int i = 0; verb == 'w' && i < number; ++i) World::Step();
            if (verb == 'w') continue;
            // A lift or cancel has no coordinates in the script and is reported at the finger's
            // last place, which is kept even between scripts.
            if (verb == 'd' || verb == 'm') words >> fingers[number].x >> fingers[number].y;
            const TouchPhase phase = verb == 'd'   ? TouchPhase::Began
                                     : verb == 'm' ? TouchPhase::Moved
                                     : verb == 'u' ? TouchPhase::Ended
                                                   : TouchPhase::Canceled;
            Input::ReportTouch(number, phase, fingers[number]);
        }
        return heard;
    }

    void Expect(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [script, expected] : cases) EXPECT_EQ(Play(script), expected) << script;
    }

    static std::string Tap(int x) { return fmt::format("d 0 {} 100 w 1 u 0 w 2 ", x); }

    Ref<GameObject> object;
    Ref<TapPressRecognizer> taps;
    Ref<PinchTwistRecognizer> pinches;
    std::map<int, Vector2> fingers;
    std::string heard;
};

TEST_F(GestureTest, TapsAndLongPresses) {
    Hear(Hub::onShortTap, "tap");
    Hear(Hub::onDoubleTap, "double");
    Hear(Hub::onLongPress, "long");
    Time::SetTimeScale(0);  // A paused game changes nothing.
    // Neighbouring cases mark the limits. A third tap starts afresh after a double; taps 20 apart,
    // or with 11 more frames between them, stay single. A finger may stray by 4 but not by 5.
    // Eight frames are too long for a tap and too short for a long press. Finger 5 and a touch at
    // 0, 0 yield nothing.
    Expect({{Tap(100) + Tap(100) + Tap(100), "tap double tap"},
            {Tap(100) + Tap(120), "tap tap"},
            {Tap(100) + "w 11 " + Tap(100), "tap tap"},
            {"d 0 100 100 u 0 d 0 100 100 u 0", "tap double"},
            {"d 0 100 100 w 1 m 0 104 100 w 1 u 0", "tap"},
            {"d 0 100 100 w 1 m 0 105 100 w 1 u 0", ""},
            {"d 0 100 100 w 8 u 0", ""},
            {"d 0 100 100 w 40 u 0", "long"},
            {"d 5 100 100 w 1 u 5", ""},
            {"d 0 0 0 w 1 u 0", ""}});
}

TEST_F(GestureTest, FingersThatLandTogether) {
    Hear(Hub::onTwoFingerTap, "two");
    Hear(Hub::onTwoFingerDoubleTap, "twice");
    Hear(Hub::onMultiFingerTap, "multi");
    Hear(Hub::onTwoFingerLongPress, "long");
    const std::string both = "d 0 100 100 d 1 200 100 ", tap = both + "w 4 u 0 u 1 w 2 ";
    // A pair counts as both a two-finger and a multi-finger tap, three fingers only as the latter.
    // Fingers 201 apart, lifts five frames apart or a move of 1 give nothing.
    Expect({{tap + tap, "two multi twice multi"},
            {both + "d 2 150 150 w 4 u 0 u 1 u 2", "multi"},
            {"d 0 100 100 d 1 301 100 w 4 u 0 u 1", ""},
            {both + "w 4 u 0 w 5 u 1", ""},
            {both + "w 4 m 0 101 100 w 1 u 0 u 1", ""},
            {both + "w 30 u 0 u 1", "long"}});
}

TEST_F(GestureTest, CountingDeliversARunOnceAndRecoversFromStrayTaps) {
    taps->tapCounting = true;
    Time::SetTimeScale(0);  // Also while the game is paused.
    Hub::onTap.Connect(*this, [this](const TapGestureInfo& tap) { Note(std::to_string(tap.tapCount)); });
    // A run is reported once, with its final count. Taps at 100 and 300 are too far apart to form
    // a run and are dropped, and the last case shows that counting then starts at 1 again.
    Expect({{Tap(100), "1"}, {Tap(100) + Tap(100), "2"}, {Tap(100) + Tap(300), ""}, {Tap(100), "1"}});
    Hub::SetTapCounting(false);
    EXPECT_EQ(Play(Tap(100) + Tap(100)), "1 2");
}

TEST(GestureHubTest, ScalesAPointToTheDisplaysResolution) {
    // 100.7 doubles to 201.4 and comes out as the whole number 201. A zero width gives a default
    // Vector2, not a division by zero.
    EXPECT_EQ(Hub::ScaleToResolution({100.7f, 50}, {1024, 768}, {2048, 1536}), Vector2(201, 100));
    EXPECT_EQ(Hub::ScaleToResolution({10, 10}, {0, 768}, {2048, 1536}), Vector2());
}

TEST_F(GestureTest, TheHubRoutesADragOrChargeByItsFingers) {
    Hear(Hub::onDragging, "drag");
    Hear(Hub::onTwoFingerDragging, "two");
    Hear(Hub::onMultiFingerDragging, "multi");
    Hear(Hub::onMultiFingerDragStart, "multiStart");
    Hear(Hub::onMultiFingerChargeStart, "multiCharge");
    Hub::onTwoFingerDragEnd.Connect(*this, [this](Vector2 at) { Note(fmt::format("end {:.0f}", at.x)); });
    Hear(Hub::onMultiFingerDragEnd, "multiEnd");
    const std::pair<int, std::string> cases[] = {
        {0, "drag"},
        {1, "drag"},
        {2, "two multi multiStart multiCharge end 40 multiEnd"},
        {3, "multi multiStart multiCharge multiEnd"},
    };
    // Here fingers is the case's count and hides the fixture's map. Two fingers reach both the
    // two-finger and the multi-finger events, three only the multi-finger ones.
    for (const auto& [fingers, expected] : cases) {
        heard.clear();
        const DragInfo drag{.position = {40, 50}, .fingerCount = fingers};
        Hub::DispatchDragging(drag);
        Hub::DispatchDragStart(drag);
        Hub::DispatchChargeStart(ChargeInfo{.fingerCount = fingers});
        Hub::DispatchDragEnd(drag);
        EXPECT_EQ(heard, expected) << fingers;
    }
}

// Angles run from 0 up to 360, so (1, -1) is 315 and not -45; the zero vector, which has no
// direction, gives 0.
TEST(GestureHubTest, ATwistAngleGrowsAntiClockwiseFromTheRight) {
    const std::pair<Vector2, float> cases[] = {
        {{1, 1}, 45}, {{-1, 1}, 135}, {{-1, -1}, 225}, {{1, -1}, 315}, {{3, 4}, 53.1301f},
        {{0, 5}, 90}, {{0, -5}, 270}, {{5, 0}, 0},     {{-5, 0}, 180}, {{0, 0}, 0},
    };
    for (const auto& [direction, degrees] : cases) {
        EXPECT_NEAR(Hub::GetTwistAngle(direction), degrees, 1e-3f) << direction.x << ", " << direction.y;
    }
}

TEST_F(GestureTest, AFullChargeFollowsItsMode) {
    Hear(Hub::onChargeStart, "start");
    Hub::onChargeEnd.Connect(*this, [this](const ChargeInfo& end) { Note(fmt::format("{:.1f}", end.charge)); });
    // The values fit a charge that fills in 60 frames. The 72 frames played below are then 1.2
    // charges: Once and Hold stop at 1.0, Repeat splits them into 1.0 and 0.2, and PingPong turns
    // back at the top and comes down to 0.8.
    const std::pair<ChargeMode, std::string> cases[] = {{ChargeMode::Once, "start 1.0"},
                                                        {ChargeMode::Hold, "start 1.0"},
                                                        {ChargeMode::Repeat, "start 1.0 start 0.2"},
                                                        {ChargeMode::PingPong, "start 0.8"}};
    for (const auto& [mode, expected] : cases) {
        taps->SetChargeMode(mode);
        EXPECT_EQ(Play("d 0 100 100 w 72 u 0"), expected);
    }
    // The move by 11 ends the first charge at 12 / 60 = 0.2 and starts another. That one ends at
    // 0.4, which is 23 / 60 rounded, so the time before the move still counts.
    EXPECT_EQ(Play("d 0 100 100 w 12 m 0 111 100 w 11 u 0"), "start 0.2 start 0.4");
}

TEST_F(GestureTest, Drags) {
    Hear(Hub::onDragStart, "start");
    Hear(Hub::onDragging, "move");
    Hear(Hub::onTwoFingerDragging, "two");
    Hub::onDragEnd.Connect(*this, [this](const DragInfo& end) { Note(end.isFlick ? "flick" : "end"); });
    const std::string both = "d 0 100 100 d 1 200 100 w 1 ";
    // A drag starts at 16 units, not at 15. In the fourth case a second finger lands just after
    // the start, and the drag is a flick although the lifts come 20 frames later. Two fingers that
    // move side by side drag; moving apart they do not.
    Expect({{"d 0 100 100 w 1 m 0 115 100 w 1 u 0", ""},
            {"d 0 100 100 w 1 m 0 116 100 w 3 m 0 120 100 w 1 u 0", "start move flick"},
            {"d 0 100 100 w 1 m 0 116 100 w 18 c 0", "start end"},
            {"d 0 100 100 w 1 m 0 116 100 w 1 d 1 300 300 w 20 u 0 u 1", "start flick"},
            {both + "m 0 100 120 m 1 200 120 w 1 m 0 100 130 m 1 200 130 w 1 u 0 u 1", "two"},
            {both + "m 0 90 100 m 1 260 100 w 1 m 0 80 100 m 1 320 100 w 1 u 0 u 1", ""}});

    heard.clear();
    Input::ReportMouseButton(MouseButton::Left, true, {100, 100});
    for (const float x : {100.0f, 130.0f, 160.0f}) {
        Input::ReportMouseMove({x, 100});
        World::Step();
    }
    Input::ReportMouseButton(MouseButton::Left, false, {160, 100});
    for (int i = 0; i < 3; ++i) World::Step();
    EXPECT_EQ(heard, "start move flick");
}

TEST_F(GestureTest, Swipes) {
    Hear(Hub::onSwipeEnd, "end");
    Hub::onSwipe.Connect(*this, [this](const SwipeInfo& swipe) { Note(fmt::format("{:.0f}", swipe.angle)); });
    const std::string start = "d 0 100 100 w 1 m 0 100 90 w 1 ";
    // After the first 10 units, 15 more in one frame make a swipe and 14 do not, though the end is
    // still reported. 270 points towards smaller y. The third path turns a corner and gives two
    // swipes: 315 is equal parts right and down, 0 is straight right.
    Expect({{start + "m 0 100 75 w 1 u 0", "end 270"},
            {start + "m 0 100 76 w 1 u 0", "end"},
            {start + "m 0 100 60 w 1 m 0 130 60 w 1 m 0 160 60 w 1 m 0 190 60 w 1 u 0", "end 315 end 0"}});
}

TEST_F(GestureTest, PinchesTwistsAndTheWheel) {
    Hub::onPinch.Connect(*this,
                         [this](const PinchInfo& pinch) { Note(fmt::format("pinch {:.0f}", pinch.distanceDelta)); });
    Hub::onTwist.Connect(*this,
                         [this](const TwistInfo& twist) { Note(fmt::format("twist {:.0f}", twist.angleDelta)); });
    const std::string both = "d 0 300 100 d 1 100 100 w 1 ", lift = " w 1 u 0 u 1";
    // The fingers start 200 apart; closing to 180 gives 20 and opening to 220 gives -20. One
    // moving finger is no pinch. A slope of 20 over 200 is 5.7 degrees, noted as 6.
    Expect({{both + "m 0 290 100 m 1 110 100" + lift, "pinch 20"},
            {both + "m 0 310 100 m 1 90 100" + lift, "pinch -20"},
            {both + "m 0 310 100" + lift, ""},
            {both + "m 0 300 90 m 1 100 110" + lift, "twist 6"}});

    // Both fingers move back to where they began, which leaves the smoothing without a sample.
    pinches->smoothingMode = PinchTwistRecognizer::Smoothing::Mean;
    EXPECT_EQ(Play(both + "m 0 310 100 w 1 m 1 90 100 w 1 m 0 300 100 m 1 100 100" + lift), "twist 0");

    Input::ReportWheel(1);
    // Play clears the record first, so the wheel's pinch has to arrive in the frames that follow,
    // not within ReportWheel.
    EXPECT_EQ(Play(""), "pinch -40");
}

TEST_F(GestureTest, ACancelledTouchIsHeldWhereItWasAndNeverUp) {
    Hear(Hub::onTouchDown, "down");
    Hub::onTouchHeld.Connect(*this, [this](Vector2 at) { Note(fmt::format("held {:.0f}", at.x)); });
    Hear(Hub::onTouchUp, "up");
    Hear(Hub::onSwipeStart, "swipe");
    Expect({{"d 0 100 100 w 1 u 0", "down up"}, {"d 0 100 100 w 1 c 0", "down held 100"}});

    // A cancel comes without a place of its own: the back end passes the pointer's.
    Play("d 0 100 100");
    Input::ReportTouch(0, TouchPhase::Canceled, {300, 100});
    EXPECT_EQ(Play(""), "held 100");
}

TEST_F(GestureTest, APressCutShortByDeactivationDoesNotBlockItsFinger) {
    Hear(Hub::onShortTap, "tap");
    Play("d 0 100 100");
    object->SetActive(false);
    // The lift falls into the time when the object is inactive; the press must still not be
    // remembered when the object returns.
    Play("u 0");
    object->SetActive(true);
    EXPECT_EQ(Play(Tap(100)), "tap");
}

}  // namespace
}  // namespace undercut
