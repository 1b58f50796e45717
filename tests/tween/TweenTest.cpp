/*
 * Runs tween calls on a world stepped by hand and checks what objects, messages and counts show
 * after a given number of frames. A tween's first frame is its start, so a pass of 1 s shows its
 * quarter after two frames of 0.25 s and its end after five. The running tweens are listed
 * globally and also counted per object, and the object's count can outlast the list entry until
 * the frame ends. Tweens, world and time scale are shared between tests, so the fixture resets
 * them. Curves, path helpers and per-frame updates are called directly.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "base/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/ui/GuiElements.h"
#include "support/base/LogCapture.h"
#include "tween/MessageHandlers.h"
#include "tween/Tween.h"

namespace undercut {
namespace {

// A binary fraction, so four frames add up to exactly 1 s and a pass ends on a known frame.
constexpr float Frame = 0.25f;

MATCHER_P(Close, expected, "") {
    return Vector3::Distance(arg, expected) < 1e-3f;
}

// Tables hold values by type and text is read back as std::string, so a literal is made into one
// before it goes in.
std::string Text(std::string_view text) {
    return std::string(text);
}

class TweenTest : public testing::Test {
protected:
    // Tweens are stopped while their objects still exist, and then the world is cleared. A time
    // scale of 0, which some tests set, would otherwise carry over into the next test.
    void TearDown() override {
        Tween::StopTweens();
        World::Clear();
        Time::SetTimeScale(1);
    }

    static void Frames(int count) {
        while (count-- > 0) World::Step(Frame);
    }
    /// Notes each message the object gets, with the value tweens' number.
    void Listen(GameObject& object) {
        auto& handlers = object.AddComponent<MessageHandlers>();
        for (const char* name : {"began", "stepped", "ended"}) {
            // name points to a literal, so copying the pointer into the handler is enough. heard
            // belongs to the fixture: objects passed to Listen all add to the same string.
            handlers.On(name, [this, name](const TweenValue* parameter) {
                heard += name;
                // The parameter may be null or hold something other than a float; then the name is
                // noted alone.
                if (const float* value = parameter ? std::get_if<float>(parameter) : nullptr) {
                    heard += "=" + std::to_string(static_cast<int>(std::lround(*value * 100)));
                }
                heard += " ";
            });
        }
    }

    /// Listens, and starts a move to x = 10 after a delay of 1 s that says "began", with `more`; then runs half the
    /// delay.
    void StartHalfwayThroughADelay(TweenArgs more) {
        Listen(object);
        more.Set("x", 10);
        more.Set("delay", 1);
        more.Set("startmessage", Text("began"));
        Tween::MoveTo(object, more);
        // Two of the four frames of the delay, so 0.5 s of it is left.
        Frames(2);
    }

    LogCapture log;
    GameObject& object = GameObject::Create("object");
    std::string heard;
};

TEST_F(TweenTest, EachFamilyStartsAndEndsExactlyWhereStated) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> launch;
        std::function<float(GameObject&)> read;
        // NAN here or in quarter skips that check.
        float start;
        float quarter;  // After the first quarter of the pass, with a linear ease.
        float end;
    };
    const auto linear = [](TweenArgs table) {
        table.Set(TweenKey::ease, TweenEase::Linear);
        table.Set(TweenKey::duration, 1.0f);
        return table;
    };
    const auto x = [](GameObject& o) { return o.transform.GetPosition().x; };
    const auto scaleX = [](GameObject& o) { return o.transform.localScale.x; };
    const auto yaw = [](GameObject& o) { return o.transform.GetRotation().EulerAngles().y; };
    // The amounts mean different things: ScaleBy multiplies, 1 * 3 = 3, ScaleAdd adds, 1 + 2 = 3,
    // and RotateBy counts full turns, 0.25 * 360 = 90 degrees.
    const Case cases[] = {
        {"move to",
         [&](GameObject& o) {
             Tween::MoveTo(o, linear({{"position", Vector3{8, 0, 0}}}));
         },
         x, 0, 2, 8},
        {"move by",
         [&](GameObject& o) {
             Tween::MoveBy(o, linear({{"amount", Vector3{4, 0, 0}}}));
         },
         x, 0, 1, 4},
        {"move add",
         [&](GameObject& o) {
             Tween::MoveAdd(o, linear({{"x", 4.0f}}));
         },
         x, 0, 1, 4},
        {"scale to",
         [&](GameObject& o) {
             Tween::ScaleTo(o, linear({{"scale", Vector3{5, 5, 5}}}));
         },
         scaleX, 1, 2, 5},
        {"scale by",
         [&](GameObject& o) {
             Tween::ScaleBy(o, linear({{"amount", Vector3{3, 1, 1}}}));
         },
         scaleX, 1, 1.5f, 3},
        {"scale add",
         [&](GameObject& o) {
             Tween::ScaleAdd(o, linear({{"x", 2.0f}}));
         },
         scaleX, 1, 1.5f, 3},
        {"rotate to",
         [&](GameObject& o) {
             Tween::RotateTo(o, linear({{"y", 80.0f}}));
         },
         yaw, 0, 20, 80},
        {"rotate add",
         [&](GameObject& o) {
             Tween::RotateAdd(o, linear({{"y", 40.0f}}));
         },
         yaw, 0, 10, 40},
        {"rotate by",
         [&](GameObject& o) {
             Tween::RotateBy(o, linear({{"y", 0.25f}}));
         },
         yaw, 0, 22.5f, 90},
        {"look to",
         [&](GameObject& o) {
             Tween::LookTo(o, linear({{"looktarget", Vector3{10, 0, 0}}}));
         },
         yaw, 0, 22.5f, 90},
        {"colour to",
         [&](GameObject& o) {
             // The object has a Light and no Renderer, so the colour has to reach the Light.
             o.AddComponent<Light>().colour = Color::Black;
             Tween::ColourTo(o, linear({{"colour", Color::White}}));
         },
         [](GameObject& o) { return o.GetComponent<Light>()->colour.g; }, 0, 0.25f, 1},
        {"fade to",
         [&](GameObject& o) {
             o.AddComponent<GUITexture>().colour.a = 1;
             // No ease is passed here or in the audio case, yet both are linear: after a quarter
             // they read 1 - 0.25 = 0.75 and 1 - 0.8 * 0.25 = 0.8.
             Tween::FadeTo(o, 0, 1);
         },
         [](GameObject& o) { return o.GetComponent<GUITexture>()->colour.a; }, 1, 0.75f, 0},
        {"audio to",
         [&](GameObject& o) {
             o.AddComponent<AudioSource>();
             Tween::AudioTo(o, 0.2f, 1, 1);
         },
         [](GameObject& o) { return o.GetComponent<AudioSource>()->GetVolume(); }, 1, 0.8f, 0.2f},
        {"shake",
         [&](GameObject& o) {
             // A shake has no fixed value to compare midway, but it must be back where it began
             // when it ends.
             Tween::ShakePosition(o, Vector3{2, 0, 0}, 1);
         },
         x, NAN, NAN, 0},
        {"punch",
         [&](GameObject& o) {
             Tween::PunchScale(o, Vector3{1, 0, 0}, 1);
         },
         scaleX, 1, NAN, 1},
    };
    for (const Case& test : cases) {
        GameObject& target = GameObject::Create(test.name);
        test.launch(target);
        // The first frame shows the start value, the second is 0.25 s in, and three more reach 1
        // s.
        Frames(1);
        if (!std::isnan(test.start)) {
            EXPECT_NEAR(test.read(target), test.start, 1e-4) << test.name;
        }
        Frames(1);
        if (!std::isnan(test.quarter)) {
            EXPECT_NEAR(test.read(target), test.quarter, 1e-3) << test.name;
        }
        Frames(3);
        EXPECT_NEAR(test.read(target), test.end, 1e-4) << test.name;
        // The global list is clear in the very frame that ends the tween; the object's own count
        // is checked one frame later.
        EXPECT_EQ(Tween::CountTweens(), 0) << test.name;
        Frames(1);
        EXPECT_EQ(Tween::CountTweens(target), 0) << test.name;
        target.Destroy();
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TweenTest, ValueTweenHandsItsValueToTheUpdateMessageAndEndsOnTheEndValue) {
    Listen(object);
    // Numbers are given as ints and some keys in mixed case. The table is cleaned at the call, so
    // the handler still receives floats.
    Tween::ValueTo(object, {{"from", 0},
                            {"to", 10},
                            {"duration", 1},
                            {"updateMessage", Text("stepped")},
                            {"startMessage", Text("began")},
                            {"completeMessage", Text("ended")},
                            {"ease", TweenEase::ElasticOut}});
    // The first frame says began and passes 0. The next four pass the curve at 0.25 s steps, where
    // 10 * 0.9116 = 9.116 is heard as 912, and ended follows the last value. The sixth frame adds
    // nothing.
    Frames(6);
    // The elastic curve overshoots on the way, but the last update carries 10 itself.
    EXPECT_EQ(heard, "began stepped=0 stepped=912 stepped=1016 stepped=1006 stepped=1000 ended ");
}

TEST_F(TweenTest, LoopsRepeatAndPingPongAndStartTheNextPassBeforeTheCompleteMessage) {
    struct Case {
        TweenLoopKind loop;
        std::vector<float> positions;  // After each frame.
    };
    // A pass of 0.5 s takes three frames: start, middle and end. Repeat is back at 0 within the
    // frame that ends the pass, so 10 is not seen after it, whereas PingPong stays at 10 and
    // starts the way back from there.
    const Case cases[] = {
        {TweenLoopKind::Repeat, {0, 5, 0, 0, 5, 0}},
        {TweenLoopKind::PingPong, {0, 5, 10, 10, 5, 0}},
    };
    for (const Case& test : cases) {
        GameObject& target = GameObject::Create("looper");
        Listen(target);
        // heard still holds the messages of the previous loop kind.
        heard.clear();
        Tween::MoveTo(target, {{"x", 10},
                               {"duration", 0.5f},
                               {"ease", TweenEase::Linear},
                               {"loop", test.loop},
                               {"startmessage", Text("began")},
                               {"completemessage", Text("ended")}});
        std::vector<float> positions;
        for (std::size_t frame = 0; frame < test.positions.size(); ++frame) {
            Frames(1);
            positions.push_back(std::round(target.transform.GetPosition().x * 100) / 100);
        }
        EXPECT_EQ(positions, test.positions) << static_cast<int>(test.loop);
        // Six frames hold two full passes. At each end the next pass says began first, and then
        // ended comes for the pass just done.
        EXPECT_EQ(heard, "began began ended began ended ");
        target.Destroy();
    }
}

TEST_F(TweenTest, ACompleteMessageCanLaunchTheNextTween) {
    // A repeating pass has begun again before its message, so the move launched then replaces it from its start.
    const std::pair<TweenLoopKind, Vector3> cases[] = {{TweenLoopKind::Once, {4, 4, 0}},
                                                       {TweenLoopKind::Repeat, {0, 4, 0}}};
    for (const auto& [loop, end] : cases) {
        GameObject& mover = GameObject::Create("mover");
        int launched = 0;
        mover.AddComponent<MessageHandlers>().On("ended", [&](const TweenValue*) {
            // launched goes on counting after the first message, so a repeating move that had not
            // been replaced would show up as more than 1.
            if (launched++ == 0) Tween::MoveTo(mover, {{"y", 4}, {"duration", 0.5f}});
        });
        Tween::MoveTo(mover, {{"x", 4}, {"duration", 0.5f}, {"loop", loop}, {"completemessage", Text("ended")}});
        Frames(12);
        EXPECT_EQ(launched, 1) << static_cast<int>(loop);
        EXPECT_EQ(mover.transform.GetPosition(), end) << static_cast<int>(loop);
        EXPECT_EQ(Tween::CountTweens(), 0) << static_cast<int>(loop);
        mover.Destroy();
    }
}

TEST_F(TweenTest, PauseHoldsAndResumeGoesOnFromThere) {
    Tween::MoveTo(object, {{"x", 10}, {"duration", 1}, {"ease", TweenEase::Linear}});
    Frames(3);
    // Three frames bring the pass to 0.5 s and x = 5. The pause must add no time, so the first
    // frame after resuming is at 0.75 s and x = 7.5.
    Tween::PauseTweens(object);
    Tween::PauseTweens(object);  // A second pause changes nothing.
    Frames(4);
    EXPECT_NEAR(object.transform.GetPosition().x, 5, 1e-4);
    Tween::ResumeTweens();
    Frames(1);
    EXPECT_NEAR(object.transform.GetPosition().x, 7.5f, 1e-4);
    Frames(1);
    EXPECT_NEAR(object.transform.GetPosition().x, 10, 1e-4);
}

TEST_F(TweenTest, PauseInADelayWaitsOnlyTheRestAndKeepsTheDelayOfLaterPasses) {
    StartHalfwayThroughADelay({{"duration", 0.25f}, {"loop", TweenLoopKind::Repeat}});
    // Paused twice, once by object and once with all tweens; the single resume below has to undo
    // both.
    Tween::PauseTweens(object);
    Tween::PauseTweens();
    Frames(8);
    Tween::ResumeTweens(object);
    // Of the delay 0.5 s is left: two frames of waiting and a third for the start. A delay begun
    // afresh would take five.
    Frames(1);
    EXPECT_EQ(heard, "");
    Frames(2);
    EXPECT_EQ(heard, "began ");
    // The pass ends, then the whole delay of 1 s comes again before the next start.
    Frames(5);
    // Had the shortened wait of 0.5 s stuck to the tween, the second start would already have come
    // within these five frames.
    EXPECT_EQ(heard, "began ");
    Frames(2);
    EXPECT_EQ(heard, "began began ");
}

TEST_F(TweenTest, HidingTheObjectInADelayKeepsTheRestOfTheDelayForWhenItIsShown) {
    StartHalfwayThroughADelay({{"duration", 0.5f}, {"ease", TweenEase::Linear}, {"completemessage", Text("ended")}});
    // Hiding interrupts the wait as a pause does. The eight hidden frames do not count, and once
    // the object is shown the remaining 0.5 s takes two frames, with the start on the third.
    object.SetActive(false);
    Frames(8);
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(heard, "");
    Frames(2);
    EXPECT_EQ(heard, "began ");
    Frames(3);
    EXPECT_EQ(heard, "began ended ");
    EXPECT_NEAR(object.transform.GetPosition().x, 10, 1e-4);
    EXPECT_EQ(Tween::CountTweens(), 0);
}

TEST_F(TweenTest, StopsByObjectKindAndNameReachingEveryDescendant) {
    GameObject& child = GameObject::Create("child", &object);
    // Two levels below object, so a stop that looked only at direct children would miss it.
    GameObject& grandchild = GameObject::Create("grandchild", &child);
    Tween::MoveTo(object, Vector3{1, 0, 0}, 1);
    Tween::MoveBy(object, Vector3{1, 0, 0}, 1);
    Tween::RotateTo(object, Vector3{0, 10, 0}, 1);
    Tween::ScaleTo(grandchild, {{"scale", Vector3{2, 2, 2}}, {"tweenName", Text("grow")}});
    EXPECT_EQ(Tween::CountTweens(), 4);
    // The text is compared with the beginning of kind and variant joined, ignoring case. MOVE
    // therefore takes both MoveTo and MoveBy, moveto takes one of them, and movetoo, being longer,
    // takes none.
    EXPECT_EQ(Tween::CountTweens("MOVE"), 2);
    EXPECT_EQ(Tween::CountTweens(object, "moveto"), 1);
    EXPECT_EQ(Tween::CountTweens(object, "movetoo"), 0);

    // Names given through tweenName are matched with their case, so Grow does not stop grow and
    // all four tweens stay.
    Tween::StopTweensNamed(object, "Grow", true);
    EXPECT_EQ(Tween::CountTweens(), 4);
    Tween::StopTweens(object, "Move");
    EXPECT_EQ(Tween::CountTweens(), 2);
    // RotateTo and the grandchild's ScaleTo are left by now, and passing true lets the stop reach
    // the second of them.
    Tween::StopTweens(object, true);
    EXPECT_EQ(Tween::CountTweens(), 0);
    EXPECT_EQ(Tween::CountTweens(grandchild), 1);  // Until the end of the frame.
    Frames(1);
    EXPECT_EQ(Tween::CountTweens(grandchild), 0);
    // The tween was stopped before its first frame, so the scale was not touched.
    EXPECT_EQ(grandchild.transform.localScale, Vector3::One);
}

TEST_F(TweenTest, ANewerTweenReplacesAConflictingOneUnlessItIsTheSame) {
    Tween::MoveTo(object, Vector3{10, 0, 0}, 1);
    Frames(1);
    // Same kind and variant as the running move, so it takes that one's place. MoveBy is another
    // variant and runs beside it, which makes 2 tweens in all but 1 for moveto.
    Tween::MoveTo(object, Vector3{-10, 0, 0}, 1);
    Tween::MoveBy(object, Vector3{0, 5, 0}, 1);
    Frames(2);
    EXPECT_EQ(Tween::CountTweens(object), 2);
    EXPECT_EQ(Tween::CountTweens(object, "moveto"), 1);
    Frames(10);
    EXPECT_NEAR(object.transform.GetPosition().x, -10, 1e-4);

    GameObject& other = GameObject::Create("other");
    Tween::ScaleTo(other, Vector3{2, 2, 2}, 1);
    Frames(1);
    // An identical second call must not leave two tweens side by side.
    Tween::ScaleTo(other, Vector3{2, 2, 2}, 1);
    Frames(1);
    ASSERT_EQ(Tween::CountTweens(other), 1);
    EXPECT_GT(Tween::GetRunningTweens().size(), 0u);
}

TEST_F(TweenTest, ATargetDestroyedMidTweenIsHarmless) {
    Listen(object);
    Tween::ColourTo(object, {{"colour", Color::Red}, {"completemessage", Text("ended")}});
    Tween::MoveTo(object, {{"x", 5}, {"updatemessage", Text("stepped")}});
    GameObject& other = GameObject::Create("other");
    Tween::MoveTo(other, Vector3{3, 0, 0}, 0.5f);
    Frames(2);
    // Two tweens are still running on this object. Pausing, resuming and stopping everything must
    // cope with that, and the tween on other has to reach its end undisturbed.
    object.Destroy();
    Frames(1);
    Tween::PauseTweens();
    Tween::ResumeTweens();
    Frames(4);
    EXPECT_THAT(other.transform.GetPosition(), Close(Vector3{3, 0, 0}));
    Tween::StopTweens();
    EXPECT_EQ(Tween::CountTweens(), 0);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TweenTest, AMessageGivenByOtherThanItsNameStopsTheTweenAndLeavesTheRegistry) {
    // The message is a number where text is needed. The tween has to leave the global list as well
    // as the object, or one of the two counts would stay up.
    Tween::MoveTo(object, {{"x", 5}, {"startmessage", 3}});
    Frames(2);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(Tween::CountTweens(), 0);
    EXPECT_EQ(Tween::CountTweens(object), 0);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScaleButNotTheirWait) {
    Tween::MoveTo(object, {{"x", 10}, {"duration", 1}, {"realtime", true}, {"ease", TweenEase::Linear}});
    GameObject& waiting = GameObject::Create("waiting");
    Tween::MoveTo(waiting,
                  {{"x", 10}, {"duration", 1}, {"delay", 0.5f}, {"realtime", true}, {"ease", TweenEase::Linear}});
    // The first move reads real time and gets to 0.5 s in three frames. The other one waits out
    // its delay in scaled time, which stands still, so it has not begun.
    Time::SetTimeScale(0);
    Frames(3);
    EXPECT_NEAR(object.transform.GetPosition().x, 5, 1e-4);
    EXPECT_EQ(waiting.transform.GetPosition().x, 0);
    Time::SetTimeScale(1);
    // Two frames for the delay of 0.5 s and a third for the start.
    Frames(3);
    // The first step after the wait is the start: the time waited does not count.
    EXPECT_EQ(waiting.transform.GetPosition().x, 0);
    Frames(1);
    EXPECT_NEAR(waiting.transform.GetPosition().x, 2.5f, 1e-4);
}

TEST_F(TweenTest, APassOfNoTimeEndsAtItsEnd) {
    Tween::ScaleTo(object, {{"scale", Vector3{3, 3, 3}}, {"duration", 0}});
    // With no time passing and a duration of 0, elapsed over duration would be 0 / 0, so the end
    // value must not depend on that quotient.
    Time::SetTimeScale(0);
    Frames(3);
    EXPECT_EQ(object.transform.localScale, (Vector3{3, 3, 3}));
    Tween::Prewarm(object);
    Frames(2);
    EXPECT_EQ(Tween::CountTweens(), 0);
}

TEST_F(TweenTest, AnEaseWithoutACurveShapesByTheDefault) {
    Tween::MoveTo(object, {{"x", 10}, {"ease", static_cast<TweenEase>(40)}});
    GameObject& named = GameObject::Create("named");
    Tween::MoveTo(named, {{"x", 10}, {"ease", Text("nonsense")}});
    Frames(3);
    // Three frames are 0.5 s into the default duration of 1 s, where the expo-out curve gives 10 *
    // 0.96875 = 9.6875. An enum value without a curve and an unknown name both come to it, with
    // one warning between them.
    const float expected = Tween::CurveExpoOut(0, 10, 2 * Frame);
    EXPECT_NEAR(object.transform.GetPosition().x, expected, 1e-4);
    EXPECT_NEAR(named.transform.GetPosition().x, expected, 1e-4);
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(TweenTest, PathMovesFollowTheirNodesAndRefuseTooFew) {
    // The path takes precedence over position: the object is at the middle node after 0.5 s and
    // ends at the last node, not at (9, 9, 9).
    Tween::MoveTo(object, {{"path", std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}},
                           {"position", Vector3{9, 9, 9}},
                           {"ease", TweenEase::Linear}});
    Frames(3);
    EXPECT_THAT(object.transform.GetPosition(), Close(Vector3{2, 0, 0}));
    Frames(3);
    EXPECT_THAT(object.transform.GetPosition(), Close(Vector3{4, 0, 0}));

    // An empty list and a single node each log an error, end the tween and leave the object at the
    // origin.
    for (std::vector<Vector3> nodes : {std::vector<Vector3>{}, std::vector<Vector3>{{5, 5, 5}}}) {
        GameObject& stuck = GameObject::Create("stuck");
        Tween::MoveTo(stuck, {{"path", nodes}});
        Frames(2);
        EXPECT_EQ(stuck.transform.GetPosition(), Vector3::Zero);
        EXPECT_EQ(Tween::CountTweens(stuck), 0);
    }
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(Tween::CountTweens(), 0);
}

TEST_F(TweenTest, ATweenWhoseArgumentsCannotBeUsedWhenItBeginsGoes) {
    // The four calls carry wrong types: a point for a list of nodes, a number for a flag, text for
    // a coordinate, and a from and to of different kinds. They are accepted at the call and fail
    // when the tween begins, so the ScaleTo with its delay of 0.5 s does so on the third frame.
    Tween::MoveTo(object, {{"path", Vector3{1, 0, 0}}});
    GameObject& facing = GameObject::Create("facing");
    Tween::MoveTo(facing, {{"path", std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}}, {"facealongpath", 1}});
    Tween::ScaleTo(object, {{"x", Text("wide")}, {"delay", 0.5f}});
    Tween::ValueTo(object, {{"from", 0}, {"to", Vector3::One}, {"updatemessage", Text("stepped")}});
    Frames(4);
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(Tween::CountTweens(), 0);
    EXPECT_EQ(Tween::CountTweens(object), 0);
    EXPECT_EQ(object.transform.localScale, Vector3::One);
    EXPECT_EQ(facing.transform.GetPosition(), Vector3::Zero);
}

TEST_F(TweenTest, ATweenRunsTheTableItWasLaunchedWithWhateverObjectItNames) {
    GameObject& named = GameObject::Create("named");
    // The object passed to the call is the one that moves; targetobject in the table does not
    // redirect it. A tweenid given by the caller is kept and not replaced by a generated one.
    Tween::MoveTo(object, {{"x", 4}, {"targetobject", Ref<GameObject>(named)}, {"tweenid", Text("mine")}});
    EXPECT_EQ(Tween::GetRunningTweens().front()->Get<std::string>(TweenKey::tweenId), "mine");
    Frames(40);
    EXPECT_THAT(object.transform.GetPosition(), Close(Vector3{4, 0, 0}));
    EXPECT_EQ(named.transform.GetPosition(), Vector3::Zero);
    EXPECT_EQ(Tween::CountTweens(), 0);
}

TEST_F(TweenTest, ShakesAndLooksInLocalSpaceKeepAChildWhereItWas) {
    // With the parent moved and turned, local and world space differ clearly: a world position
    // written as a local one would put the child's x near 100 and not at 1.
    object.transform.localPosition = {100, 0, 0};
    object.transform.localRotation = Quaternion::Euler(0, 90, 0);
    GameObject& child = GameObject::Create("child", &object);
    child.transform.localPosition = {1, 2, 3};
    Tween::ShakePosition(child, {{"amount", Vector3{0, 1, 0}}, {"uselocal", true}, {"duration", 1}});
    GameObject& looker = GameObject::Create("looker", &object);
    Tween::LookTo(
        looker,
        {{"looktarget", Vector3{100, 0, 10}}, {"uselocal", true}, {"duration", 1}, {"ease", TweenEase::Linear}});
    Frames(3);
    EXPECT_NEAR(child.transform.localPosition.x, 1, 1e-4);
    EXPECT_NEAR(child.transform.localPosition.z, 3, 1e-4);
    // The shake weakens as it goes on, so by now the offset may be at most 0.75 of the amount of
    // 1; the small extra covers rounding.
    EXPECT_LE(std::fabs(child.transform.localPosition.y - 2), 0.75f + 1e-4f);
    Frames(3);
    EXPECT_THAT(child.transform.localPosition, Close(Vector3{1, 2, 3}));
    // looker stands at its parent's origin, (100, 0, 0), and the target (100, 0, 10) is a world
    // point. It must therefore face +z in world space, in spite of uselocal and the parent's yaw.
    EXPECT_THAT(looker.transform.Forward(), Close(Vector3{0, 0, 1}));
}

TEST_F(TweenTest, ALookTargetThatGoesMidTweenLeavesTheObjectFacingWhereItLastLooked) {
    GameObject& target = GameObject::Create("target");
    target.transform.SetPosition({0, 0, 10});
    const TransformRef looked{Ref<GameObject>(target)};
    Tween::MoveTo(object, {{"x", 8}, {"ease", TweenEase::Linear}, {"looktarget", looked}});
    GameObject& waiting = GameObject::Create("waiting");
    // The delay outlasts the target, so this tween begins with its look target already gone. It
    // must keep the rotation and log no error.
    Tween::LookTo(waiting, {{"looktarget", looked}, {"delay", 0.5f}});
    Frames(1);
    target.Destroy();
    Frames(1);
    const Vector3 facing = object.transform.Forward();
    Frames(6);
    EXPECT_NEAR(object.transform.GetPosition().x, 8, 1e-4);
    EXPECT_THAT(object.transform.Forward(), Close(facing));
    EXPECT_THAT(waiting.transform.Forward(), Close(Vector3{0, 0, 1}));
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_EQ(Tween::CountTweens(), 0);
}

TEST_F(TweenTest, AnObjectThatStandsAtItsLookPointKeepsFacingAsItWas) {
    object.transform.SetRotation(Quaternion::Euler(0, 90, 0));
    // MoveUpdate works from the frame time, which has to be set by hand when it is called outside
    // World::Step.
    Time::Advance(1.0f / 30);
    // The object already stands at the position, so the direction to face has no length. The yaw
    // of 90 has to survive that.
    Tween::MoveUpdate(object, {{"position", Vector3::Zero}, {"facealongpath", true}});
    EXPECT_NEAR(object.transform.GetRotation().EulerAngles().y, 90, 1e-3);

    // The ease overshoots, so the last frames find the object and its point ahead both at the end of the path.
    GameObject& mover = GameObject::Create("mover");
    Tween::MoveTo(mover, {{"path", std::vector<Vector3>{{0, 0, 0}, {0, 0, 5}, {5, 0, 5}}},
                          {"facealongpath", true},
                          {"ease", TweenEase::BackOut},
                          {"duration", 2}});
    // The start and eight frames of 0.25 s make up the 2 s. The last leg runs along +x, a yaw of
    // 90, and the tolerance leaves room for the curved path.
    Frames(9);
    EXPECT_NEAR(mover.transform.GetRotation().EulerAngles().y, 90, 15);
}

TEST_F(TweenTest, ARigidBodyIsHandedTheMoveAndTheTransformStays) {
    auto& body = object.AddComponent<Rigidbody>();
    Tween::MoveTo(object, {{"x", 8}, {"ease", TweenEase::Linear}});
    Frames(2);
    ASSERT_TRUE(body.movedPosition);
    // A quarter of the pass, 8 * 0.25 = 2, as it was handed to the body.
    EXPECT_NEAR(body.movedPosition->x, 2, 1e-4);
    Frames(5);
    EXPECT_NEAR(object.transform.GetPosition().x, 8, 1e-4);
}

TEST_F(TweenTest, ARigidBodyRemovedMidTweenLeavesTheRestToTheTransform) {
    GameObject& shaken = GameObject::Create("shaken");
    for (GameObject* each : {&object, &shaken}) each->AddComponent<Rigidbody>();
    Tween::MoveTo(object, {{"x", 8}, {"ease", TweenEase::Linear}});
    Tween::RotateTo(object, {{"y", 80}, {"ease", TweenEase::Linear}});
    Tween::ShakePosition(shaken, Vector3{1, 1, 1}, 1);
    Frames(2);
    // The bodies go while three tweens are running on the two objects. From here on the tweens
    // must write to the transform and not use a body found at their start.
    for (GameObject* each : {&object, &shaken}) each->DestroyComponent(*each->GetComponent<Rigidbody>());
    Frames(6);
    EXPECT_NEAR(object.transform.GetPosition().x, 8, 1e-4);
    EXPECT_NEAR(object.transform.GetRotation().EulerAngles().y, 80, 1e-3);
    EXPECT_EQ(shaken.transform.GetPosition(), Vector3::Zero);
    EXPECT_EQ(Tween::CountTweens(), 0);
}

TEST_F(TweenTest, CallsCleanTheirTablesAndRefuseBadOnes) {
    Tween::MoveTo(object, {{"Duration", 2}, {"POSITION", Vector3{1, 2, 3}}});
    // The newest tween is at the front. The reference leads into the table of the running tween,
    // so it is good only while that tween is registered.
    const TweenArgs& registered = *Tween::GetRunningTweens().front();
    EXPECT_EQ(registered.Get<float>(TweenKey::duration), 2.0f);
    EXPECT_EQ(registered.Get<std::string>(TweenKey::kind), "move");
    EXPECT_EQ(registered.Get<std::string>(TweenKey::variant), "to");
    EXPECT_THAT(registered.Get<std::string>(TweenKey::tweenId),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_NE(Tween::NewUniqueId(), registered.Get<std::string>(TweenKey::tweenId));
    EXPECT_EQ(registered.Get<Ref<GameObject>>(TweenKey::targetObject).Get(), &object);

    // Keys are compared without regard to case, so x and X collide. This and the empty value throw
    // to the caller, while the bad calls after them log an error and start nothing.
    EXPECT_THROW(Tween::MoveTo(object, {{"x", 1}, {"X", 2}}), DuplicateArgument);
    EXPECT_THROW(Tween::MoveTo(object, {{"x", TweenValue{}}}), NullReference);
    // An odd number of entries leaves y without a value.
    EXPECT_FALSE(Tween::MakeArgs({Text("x"), 1.0f, Text("y")}));
    Tween::ValueTo(object, {{"from", 0}, {"to", 1}});
    Tween::ValueTo(object, {{"from", Text("a")}, {"to", 1}, {"updatemessage", Text("stepped")}});
    Tween::CameraFadeTo(1, 1);
    // One error each: the odd list, ValueTo without an update message, ValueTo from text, and the
    // camera fade without an overlay. That leaves the MoveTo at the top as the one registered
    // tween.
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(Tween::CountTweens(), 1);

    Tween::PunchScale(object, {{"amount", Vector3::One}, {"ease", TweenEase::CubicIn}});
    // A punch puts its own ease in place of the caller's CubicIn.
    EXPECT_EQ(Tween::GetRunningTweens().front()->Get<TweenEase>(TweenKey::ease), TweenEase::Punch);
    Tween::SoundShot(object, AudioClip{"click", 2}, 0);
    EXPECT_FALSE(Tween::GetRunningTweens().front()->Has(TweenKey::variant));

    Frames(1);
    // realtime takes a bool, so the number 1 brings the fifth error.
    Tween::MoveTo(object, {{"realtime", 1}});
    Frames(1);
    EXPECT_EQ(log.errors.size(), 5u) << testing::PrintToString(log.errors);  // From the new tween's wake.
}

TEST_F(TweenTest, ColourTweensReachTheWholeSubtreeAndTheFirstSendsAlone) {
    GameObject& a = GameObject::Create("a", &object);
    GameObject& b = GameObject::Create("b", &object);
    GameObject& c = GameObject::Create("c", &a);
    // Two materials each, since a tween that reached only the first would show at materials[1]
    // below.
    for (GameObject* each : {&object, &a, &b, &c}) each->AddComponent<Renderer>().materials.resize(2);
    Tween::ColourTo(object, {{"red", 0}, {"duration", 0.5f}});
    // One tween for each object of the subtree, with c reached through a. The three below the root
    // carry childTween.
    EXPECT_EQ(Tween::CountTweens(), 4);
    int children = 0;
    for (const auto& table : Tween::GetRunningTweens()) children += table->Has(TweenKey::childTween);
    EXPECT_EQ(children, 3);
    Frames(4);
    EXPECT_EQ(c.GetComponent<Renderer>()->materials[1].GetColour(), (Color{0, 1, 1, 1}));

    // amount takes precedence over alpha, so the result is 0.2 and not 0.5. With includechildren
    // false the count stays at 1.
    Tween::ColourTo(object, {{"alpha", 0.5f}, {"amount", 0.2f}, {"includechildren", false}});
    EXPECT_EQ(Tween::CountTweens(), 1);
    Frames(10);
    EXPECT_EQ(object.GetComponent<Renderer>()->materials[0].GetColour().a, 0.2f);
}

TEST_F(TweenTest, AColourTweenDrivesItsNamedPropertyAndTheMainColourForAnUnknownOne) {
    object.AddComponent<Renderer>().materials.resize(1);
    // The property name is matched without regard to case, and the main colour of this material
    // has to stay white.
    Tween::ColourTo(object, {{"colour", Color::Red}, {"colourproperty", Text("EMISSION")}, {"duration", 0.25f}});
    GameObject& other = GameObject::Create("other");
    other.AddComponent<Renderer>().materials.resize(1);
    Tween::ColourTo(
        other, {{"colour", Color::Red}, {"colourproperty", static_cast<TweenColourProperty>(9)}, {"duration", 0.25f}});
    Frames(3);
    const MaterialColours& material = object.GetComponent<Renderer>()->materials[0];
    EXPECT_EQ(material.GetColour(NameOf(TweenColourProperty::Emission)), Color::Red);
    EXPECT_EQ(material.GetColour(), Color::White);
    EXPECT_EQ(other.GetComponent<Renderer>()->materials[0].GetColour(), Color::Red);
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(TweenTest, FromCallsJumpToTheGivenStateAndComeBack) {
    object.transform.localPosition = {1, 2, 3};
    Tween::MoveFrom(object, {{"x", 3}, {"ease", TweenEase::Linear}});
    // No frame has run, so the jump happens inside the call; y and z, which were not given, stay 2
    // and 3. The table then holds the old position as the end, and the tween runs back to it.
    EXPECT_EQ(object.transform.GetPosition(), (Vector3{3, 2, 3}));
    EXPECT_EQ(Tween::GetRunningTweens().front()->Get<Vector3>(TweenKey::position), (Vector3{1, 2, 3}));

    GameObject& faded = GameObject::Create("faded");
    faded.AddComponent<Renderer>();
    Tween::FadeFrom(faded, 0, 1);
    EXPECT_EQ(faded.GetComponent<Renderer>()->materials[0].GetColour().a, 0);
    // The alpha passed in was the starting value and has been applied. Left in the table, it would
    // be read as the value to end on.
    EXPECT_FALSE(Tween::GetRunningTweens().front()->Has(TweenKey::alpha));

    GameObject& loud = GameObject::Create("loud");
    loud.AddComponent<AudioSource>();
    Tween::AudioFrom(loud, {{"volume", 0}});
    EXPECT_EQ(loud.GetComponent<AudioSource>()->GetVolume(), 0);

    GameObject& turned = GameObject::Create("turned");
    Tween::LookFrom(turned, {{"looktarget", Vector3{10, 0, 0}}, {"lookaxis", Text("y")}});
    EXPECT_NEAR(turned.transform.GetRotation().EulerAngles().y, 90, 1e-3);
    // Without a look target there is no state to jump to, and the call throws where other bad
    // tables only log.
    EXPECT_THROW(Tween::LookFrom(turned, {{"duration", 1}}), NullReference);

    Frames(6);
    EXPECT_THAT(object.transform.GetPosition(), Close(Vector3{1, 2, 3}));
    EXPECT_EQ(faded.GetComponent<Renderer>()->materials[0].GetColour(), Color::White);
    EXPECT_EQ(loud.GetComponent<AudioSource>()->GetVolume(), 1);
    EXPECT_NEAR(turned.transform.GetRotation().EulerAngles().y, 0, 1e-3);
}

TEST_F(TweenTest, CameraFadeKeepsOneOverlayAndFadesIt) {
    GameObject* overlay = Tween::CreateFadeOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->transform.localPosition.z, 999999);
    EXPECT_EQ(overlay->GetComponent<GUITexture>()->colour.a, 0);
    // One overlay at a time: while the first exists, a second call returns no object.
    EXPECT_FALSE(Tween::CreateFadeOverlay(nullptr, 3));
    Tween::CameraFadeTo(1, 0.5f);
    Frames(4);
    EXPECT_EQ(overlay->GetComponent<GUITexture>()->colour.a, 1);
    Tween::DestroyFadeOverlay();
    // Called between the destroy and the frame that completes it, with no harm to the next step.
    // After that frame a new overlay can be created.
    Tween::SetFadeOverlayDepth(4);
    Frames(1);
    EXPECT_TRUE(Tween::CreateFadeOverlay(nullptr, 3));
}

TEST_F(TweenTest, SoundShotLastsItsClipAtItsPitch) {
    // A clip of 2 s at pitch 2 lasts 1 s, so the tween is still there after four frames, at 0.75
    // s, and gone after the fifth.
    Tween::SoundShot(object, {{"audioclip", AudioClip{"click", 2}}, {"pitch", 2}});
    Frames(1);
    EXPECT_EQ(object.GetComponent<AudioSource>()->clip, "click");
    Frames(3);
    EXPECT_EQ(Tween::CountTweens(object), 1);
    Frames(1);
    EXPECT_EQ(Tween::CountTweens(), 0);
}

TEST(TweenCurvesTest, CurvesMeetTheirTable) {
    struct Case {
        const char* name;
        float (*curve)(float, float, float);
        std::array<float, 5> values;
    };
    // Values are for a run from 0 to 1, taken at shares 0, 0.25, 0.5, 0.75 and 1. The expo curves
    // miss one end by 2^-10 = 0.0009765625, so a tween cannot count on its curve to land on the
    // end value.
    const Case cases[] = {
        {"quad in-out", Tween::CurveQuadInOut, {0, 0.125f, 0.5f, 0.875f, 1}},
        {"expo in", Tween::CurveExpoIn, {0.0009765625f, 0.0055243f, 0.03125f, 0.1767767f, 1}},
        {"expo out", Tween::CurveExpoOut, {0, 0.8232233f, 0.96875f, 0.9944757f, 0.9990234f}},
        {"elastic in", Tween::CurveElasticIn, {0, -0.0055243f, -0.015625f, 0.0883884f, 1}},
        {"elastic out", Tween::CurveElasticOut, {0, 0.9116116f, 1.015625f, 1.0055243f, 1}},
        {"bounce out", Tween::CurveBounceOut, {0, 0.47265625f, 0.765625f, 0.97265625f, 1}},
        {"back in", Tween::CurveBackIn, {0, -0.0641366f, -0.0876975f, 0.1825903f, 1}},
        {"back in-out", Tween::CurveBackInOut, {0, -0.0996818f, 0.5f, 1.0996818f, 1}},
        {"springback", Tween::CurveSpringback, {0, 0.6633367f, 1.051016f, 0.9863451f, 1}},
    };
    for (const Case& test : cases) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(test.curve(0, 1, 0.25f * static_cast<float>(i)), test.values[static_cast<std::size_t>(i)], 1e-5)
                << test.name << " " << i;
        }
    }
    // The share is held to 1; without that, 2 + 2 * 1.5 would give 5.
    EXPECT_EQ(Tween::CurveLinear(2, 4, 1.5f), 4);
    // At this share the sine of the punch is at its first crest, which leaves the decay alone:
    // 2^(-10 * 0.075) = 0.5946.
    EXPECT_NEAR(Tween::PunchCurve(1, 0.075f), 0.5946f, 1e-4);
    EXPECT_EQ(Tween::PunchCurve(1, 1), 0);
    // The result is not brought back into 0 to 360: from 350 to 10 is +20, giving 370, and from 10
    // to 350 is -20, giving -10. Exactly half a turn goes upwards.
    EXPECT_EQ(Tween::ShortestAngleLerp(350, 10, 1), 370);
    EXPECT_EQ(Tween::ShortestAngleLerp(10, 350, 1), -10);
    EXPECT_EQ(Tween::ShortestAngleLerp(0, 180, 1), 180);
}

TEST(TweenPathTest, ExtendsMeasuresAndDrawsPaths) {
    const std::vector<Vector3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    // An open path gets one node beyond each end, as far out as the neighbour is in: 0 + (0 - 1) =
    // -1 and 2 + (2 - 1) = 3.
    EXPECT_EQ(Tween::ExtendPathNodes(line),
              (std::vector<Vector3>{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    EXPECT_THAT(Tween::PathPointAt(line, 0.5f), Close(Vector3{1, 0, 0}));
    EXPECT_THAT(Tween::PathPointAt(line, -1), Close(Vector3{0, 0, 0}));
    // Converting NaN to a node index is undefined in C++, so it has to be caught first; it gives
    // the start, like a share below 0.
    EXPECT_THAT(Tween::PathPointAt(line, NAN), Close(Vector3{0, 0, 0}));
    // Far beyond the end, the straight line goes on straight.
    EXPECT_NEAR(Tween::PathPointAt(line, 2e9f).x / 4e9f, 1, 1e-3);
    EXPECT_NEAR(Tween::MeasurePathLength(line), 2, 1e-3);

    const std::vector<Vector3> loop{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
    // First and last node are equal, so the path is a loop and the added nodes are the neighbours
    // across the joint: (1, 1, 0) before the start and (1, 0, 0) after the end.
    EXPECT_EQ(Tween::ExtendPathNodes(loop),
              (std::vector<Vector3>{{1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}}));

    GizmoList spline, polyline;
    {
        // Lines are recorded for as long as this object lives, so the braces decide which calls
        // end up in which list.
        const GizmoRecording recording(spline);
        Tween::DrawSpline(line);
    }
    // 20 lines for each of the 3 nodes, whereas the polyline draws one line between neighbours, 3
    // - 1 = 2.
    EXPECT_EQ(spline.size(), 60u);
    {
        const GizmoRecording recording(polyline);
        Tween::DrawPolyline(line, Color::Red);
    }
    EXPECT_EQ(polyline.size(), 2u);
    const LogCapture log;
    {
        const GizmoRecording recording(polyline);
        Tween::DrawPolylineWithGizmos(line);
        Tween::DrawSplineWithHandles(line);  // Handles exist only in an editor: an error a segment, no line.
    }
    // The list already held 2 lines and the second polyline adds 2; the handles add none.
    EXPECT_EQ(polyline.size(), 4u);
    EXPECT_EQ(log.errors.size(), 60u);
}

TEST_F(TweenTest, PerFrameUpdatesSmoothFromRestAndFollowersStepByShare) {
    object.AddComponent<Light>().colour = Color::Black;
    Time::Advance(1.0f / 30);
    Tween::ColourUpdate(object, {{"red", 1}});
    EXPECT_NEAR(object.GetComponent<Light>()->colour.r, 0.3767f, 1e-4);
    Tween::ColourUpdate(object, {{"red", 1}, {"duration", 2}});
    // Each call covers a share of what is left and starts from rest, with no speed carried over.
    // At 1/30 s that share is 0.3767 by default and 0.1451 for a duration of 2, so red becomes
    // 0.3767 + 0.6233 * 0.1451 = 0.467.
    EXPECT_NEAR(object.GetComponent<Light>()->colour.r, 0.3767f + (1 - 0.3767f) * 0.1451f, 1e-3);

    object.transform.localRotation = Quaternion::Euler(0, 350, 0);
    Tween::RotateUpdate(object, Vector3{0, 10, 0}, 1);
    const float yaw = object.transform.GetRotation().EulerAngles().y;
    // The short way from 350 to 10 leads over 0, so the yaw is on either side of it. The long way
    // would show a value between 10 and 350.
    EXPECT_TRUE(yaw > 350 || yaw < 10) << yaw;

    Time::Advance(0.5f);
    // 0.5 s at a rate of 2 makes a share of 1, which reaches the target exactly.
    EXPECT_EQ(Tween::FollowFloat(0, 10, 2), 10);
    // With a frame time of 0 the update has to leave the position alone and not divide by that
    // time.
    Time::Advance(0);
    Tween::MoveUpdate(object, Vector3{5, 0, 0}, 1);
    EXPECT_EQ(object.transform.GetPosition(), Vector3::Zero);
}

}  // namespace
}  // namespace undercut
