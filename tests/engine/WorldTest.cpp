/*
 * Checks how the world runs its objects frame by frame: the order of callbacks, exceptions,
 * coroutines, placement, scene loading, toggles, animators and input. Most tests have callbacks
 * and coroutines append words to one shared string, step the world a set number of frames, and
 * compare the string. Reading the trace through the fixture also empties it, so each expectation
 * covers just what happened since the one before. A last test covers the conversion of markup to
 * HTML.
 */
#include <gmock/gmock.h>

#include "base/Strings.h"
#include "base/Time.h"
#include "engine/Ui.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/QuitOnException.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Markup.h"
#include "support/base/LogCapture.h"

namespace undercut {
namespace {

// Shared by the tests in this file, so it must be empty when each of them ends.
std::string trace;

// Notes its object's name with each callback, as in "a.Awake ", including the space after it.
class Tracer : public Behaviour {
public:
    void Note(const char* event) { trace += GetGameObject().name + "." + event + " "; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

class Thrower : public Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
};

Coroutine InnerRoutine() {
    trace += "inner ";
    co_await WaitSeconds(0.09f);
    trace += "waited ";
}

// Waits a frame, then for the whole of the inner routine, then another frame. Given an object, it
// deactivates that before the last wait, so "end" shows whether the routine outlived it.
Coroutine OuterRoutine(GameObject* toDeactivate) {
    trace += "outer ";
    co_await NextFrame();
    co_await InnerRoutine();
    if (toDeactivate) toDeactivate->SetActive(false);
    co_await NextFrame();
    trace += "end ";
}

class WorldTest : public testing::Test {
protected:
    void TearDown() override {
        // Clearing the world can still run callbacks that write to the trace, so the trace is
        // emptied after it.
        World::Clear();
        trace.clear();
    }
    static std::string TakeTrace() { return std::exchange(trace, {}); }
    static std::string TraceOfFrames(int frames) {
        while (frames-- > 0) World::Step();
        return TakeTrace();
    }

    LogCapture log;
    GameObject& root = GameObject::Create("a");
};

TEST_F(WorldTest, CallbacksComeInLifecycleOrder) {
    root.SetActive(false);
    root.AddComponent<Tracer>();
    const Ref<GameObject> child = GameObject::Create("b", &root);
    child->AddComponent<Tracer>();
    // Adding a component to an inactive object calls nothing, not even Awake.
    EXPECT_EQ(TraceOfFrames(1), "");

    root.SetActive(true);
    // Awake runs for the whole branch before the first Enable, and parents come before children.
    EXPECT_EQ(TakeTrace(), "a.Awake b.Awake a.Enable b.Enable ");
    EXPECT_EQ(TraceOfFrames(1), "a.Start b.Start a.Update b.Update a.Late b.Late ");

    root.SetActive(false);
    root.SetActive(true);
    child->Destroy();
    // Destroy disables the object at once, but OnDestroy waits for the step, and until then the
    // reference still holds. Awake and Start are not repeated on reactivation.
    EXPECT_EQ(TakeTrace(), "a.Disable b.Disable a.Enable b.Enable b.Disable ");
    EXPECT_TRUE(child);
    EXPECT_EQ(TraceOfFrames(1), "a.Update a.Late b.Destroy ");
    EXPECT_FALSE(child);
}

TEST_F(WorldTest, AnExceptionEndsOnlyItsCallbackAndQuitsIfAsked) {
    root.AddComponent<Thrower>();
    // Added after the thrower, so its Update shows that the frame went on past the exception.
    root.AddComponent<Tracer>();
    auto& quitter = root.AddComponent<QuitOnException>();
    quitter.quitEnabled = false;
    EXPECT_THAT(TraceOfFrames(1), testing::HasSubstr("a.Update"));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("boom")));

    quitter.quitEnabled = true;
    Log::Error("An error is no reason to quit");
    EXPECT_FALSE(Application::IsQuitRequested());
    World::Step();
    EXPECT_TRUE(Application::IsQuitRequested());
    // The request belongs to the application, not the world, so it would outlast TearDown.
    Application::CancelQuit();
}

TEST_F(WorldTest, CoroutinesRunToEachWaitAndDieWithTheirObject) {
    auto& host = root.AddComponent<Behaviour>();
    const Ref<RunningCoroutine> routine = host.StartCoroutine(OuterRoutine(nullptr));
    // A coroutine runs up to its first wait within StartCoroutine itself.
    EXPECT_EQ(TakeTrace(), "outer ");
    // "inner" comes on the first frame, and its 0.09 seconds then take three more: "waited" falls
    // on the fourth and "end" on the fifth.
    EXPECT_EQ(TraceOfFrames(3), "inner ");
    EXPECT_EQ(TraceOfFrames(2), "waited end ");
    EXPECT_FALSE(routine);

    host.StartCoroutine(OuterRoutine(&root));
    EXPECT_EQ(TraceOfFrames(5), "outer inner waited ");
    root.SetActive(true);
    // Reactivating the host does not resume a routine that ended with its deactivation.
    EXPECT_EQ(TraceOfFrames(5), "");
}

TEST_F(WorldTest, AWaitOfWholeFramesEndsOnItsLastFrame) {
    auto& host = root.AddComponent<Behaviour>();
    // The values come in as parameters, which are kept in the coroutine's own frame. Captures
    // would live in the lambda object instead.
    const auto waitThenNote = [](float seconds, bool real) -> Coroutine {
        co_await (real ? WaitRealSeconds(seconds) : WaitSeconds(seconds));
        trace += "done ";
    };
    for (const bool real : {false, true}) {
        // Both waits must end on the sixth frame, even if the sum of the frame times misses the
        // target by a rounding error.
        for (const float seconds : {0.2f, 6 * Time::FrameSeconds}) {
            host.StartCoroutine(waitThenNote(seconds, real));
            EXPECT_EQ(TraceOfFrames(5), "") << seconds;
            EXPECT_EQ(TraceOfFrames(1), "done ") << seconds;
        }
    }
}

TEST_F(WorldTest, ReparentingKeepsThePlacementAskedForAndRefusesACycle) {
    root.transform.localPosition = {10, 0, 0};
    root.transform.localRotation = Quaternion::Euler(0, 90, 0);
    root.transform.localScale = {2, 2, 2};
    GameObject& child = GameObject::Create("b");
    child.transform.localPosition = {12, 0, 0};
    child.SetParent(&root, true);
    // The child lies 2 to the right of the root. The quarter turn makes that the root's own z, and
    // the scale of 2 halves it to 1.
    EXPECT_NEAR(child.transform.localPosition.z, 1, 1e-5);
    EXPECT_NEAR(child.transform.GetPosition().x, 12, 1e-5);
    EXPECT_THROW(root.SetParent(&child), std::invalid_argument);
}

TEST_F(WorldTest, ScenesLoadLaterInOrderAndAFailureStillEndsTheWait) {
    Scenes::Register(Prefab("Built", [](GameObject& scene) { return scene.AddComponent<Tracer>().IsEnabled(); }));
    const Wait missing = Scenes::LoadAsync("Missing");
    const Wait built = Scenes::LoadAsync("Built");
    EXPECT_FALSE(built.isOver());
    World::Step();
    // The failed load ends its wait as well, so a coroutine waiting for it would not hang.
    EXPECT_TRUE(missing.isOver() && built.isOver());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(Scenes::Unload("Built"));
    EXPECT_FALSE(World::Find("Built") || Scenes::Unload("Built"));
}

TEST_F(WorldTest, InAGroupTheOldToggleReportsOffFirst) {
    auto& group = root.AddComponent<ToggleGroup>();
    auto& first = GameObject::Create("1", &root).AddComponent<Toggle>();
    auto& second = GameObject::Create("2", &root).AddComponent<Toggle>();
    for (Toggle* toggle : {&first, &second}) {
        toggle->OnChanged(root, [toggle](bool on) { trace += toggle->GetGameObject().name + (on ? "+" : "-"); });
    }
    first.SetIsOn(true);
    first.SetIsOn(true);
    second.Press();
    // Setting a toggle to the state it already has reports nothing, so "1+" appears once.
    EXPECT_EQ(TakeTrace(), "1+1-2+");
    second.Press();
    group.allowSwitchOff = true;
    second.Press();
    // Pressing the active toggle reports it as on again while the group forbids switching off, and
    // turns it off once that is allowed.
    EXPECT_EQ(TakeTrace(), "2+2-");
    EXPECT_FALSE(group.GetActiveToggle());
}

TEST_F(WorldTest, AnAnimatorFollowsItsFlagsAndStartsOverWhenReactivated) {
    auto& animator = root.AddComponent<Animator>();
    animator.Define({{.name = "Shown"},
                     {.name = "Closing", .seconds = 0.1f, .unless = "Open", .next = "Closed"},
                     {.name = "Closed"}},
                    {"Open"});
    // With "Open" false the animator goes into "Closing", which lasts 0.1 seconds and then passes
    // to "Closed".
    animator.SetBool("Open", false);
    TraceOfFrames(2);
    EXPECT_EQ(animator.GetState(), "Closing");
    TraceOfFrames(2);
    EXPECT_EQ(animator.GetState(), "Closed");

    root.SetActive(false);
    animator.SetBool("Open", false);
    root.SetActive(true);
    // Reactivation brings back the first state and the flag's initial true, dropping the value set
    // while inactive.
    EXPECT_TRUE(animator.IsInState("Shown") && animator.GetBool("Open"));
}

TEST_F(WorldTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::ReportMouseButton(MouseButton::Left, true, {5, 5});
    Input::ReportMouseButton(MouseButton::Left, false, {6, 5});
    // Both reports arrive before this step, but the release is held back to the next one, so a
    // quick click is not lost.
    World::Step();
    EXPECT_TRUE(Input::WasMousePressed(MouseButton::Left));
    EXPECT_EQ(Input::GetTouches().at(0).phase, TouchPhase::Began);
    World::Step();
    EXPECT_TRUE(Input::WasMouseReleased(MouseButton::Left));
    EXPECT_EQ(Input::GetTouches().at(0).phase, TouchPhase::Ended);
    World::Step();
    EXPECT_TRUE(Input::GetTouches().empty());
}

// Unknown tags are escaped and show up as text, as do tags between noparse marks. The last case
// escapes text that already holds an entity, which must then appear letter for letter.
TEST(MarkupTest, OnlyKnownTagsReachTheBackEnd) {
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#ff0000>a</color>", "<font color=\"#FF0000\">a</font>"},
        {"<link=\"team=1\">a</link>", "<a href=\"team=1\">a</a>"},
        {"<img src=x> & <", "&lt;img src=x&gt; &amp; &lt;"},
        {"<noparse><b></noparse><b>", "&lt;b&gt;<b>"},
        {Strings::EscapeMarkup("<b>&lt;"), "&lt;b&gt;&amp;lt;"},
    };
    for (const auto& [markup, html] : cases) EXPECT_EQ(Markup::ToHtml(markup), html);
}

}  // namespace
}  // namespace undercut
