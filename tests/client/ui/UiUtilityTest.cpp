/*
 * Checks the interface helpers of `GameUtility` against a sample scene drawn off screen, comparing
 * exact numbers for hit tests, camera fitting, ray casts, colours and scrolling. Two fixtures load
 * the same scene: one with an interface driver and a log capture, the other with a whole game
 * driver for the scrolling. The tests hang the objects they create under the scene's root and look
 * up the ready-made ones by name. Several walk a table of cases, so a new case is one more row.
 */
#include <gmock/gmock.h>

#include "base/Resources.h"
#include "client/scene/SceneLayer.h"
#include "client/ui/UiUtility.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/base/LogCapture.h"
#include "support/game/GameDriver.h"
#include "support/ui/UiDriver.h"

namespace undercut {
namespace {

// Two empty kinds of component, so that a test can tell which objects carry the first and which
// were given the second.
class Marker : public Behaviour {};
class Extra : public Behaviour {};

class UiUtilityTest : public testing::Test {
protected:
    // The id has to name an object of the sample scene, since a reference comes back and there is
    // no way to say that nothing was found.
    RectTransform& Box(std::string_view id) { return Required(sampler.FindChild(id)).GetRect(); }

    // Members are built in the order they are declared: the driver adds the test's scene folder
    // before `sampler` loads a scene from it. Moving `sampler` up would load the scene before
    // there is a driver.
    LogCapture log;
    UiDriver ui{{.offscreen = true, .extraSceneFolders = {Resources::PathOf("../tests/client/ui/scenes")}}};
    GameObject& sampler = Scenes::Load("UiUtilitySampler");
};

TEST_F(UiUtilityTest, AnAnimatorHasANameOnlyAsTheKindOfParameterThatItsStatesUse) {
    using Type = Animator::ParameterType;
    // `named` is the answer expected of the animator `exact`, and `namedWithAnyTrigger` that of
    // the animator `open`.
    struct Case {
        std::string_view name;
        Type type;
        bool named, namedWithAnyTrigger;
    };
    Animator& exact = GameObject::Create("exact", &sampler).AddComponent<Animator>();
    // Every way a state can use a parameter appears once: `Go` as a trigger, `Open` and `Lit` as
    // conditions and `Wet` as a branch. `Open` is also a state's name, while `Idle` is only a
    // state's name and so must not count as a parameter.
    exact.Define({{.name = "Idle", .trigger = "Go", .unless = "Lit"},
                  {.name = "Open", .when = "Open", .branchOn = "Wet", .branchTo = "Idle"}});
    Animator& open = GameObject::Create("open", &sampler).AddComponent<Animator>();
    // A state that takes any trigger makes every trigger name count, so `Go` and even `Open` are
    // found here as triggers. Bools still have to be named, so `Lit` and `Wet` are not found.
    open.Define({{.name = "Idle", .trigger = std::string(Animator::kAnyTrigger), .when = "Open"}});

    for (const Case& c : {Case{"Go", Type::Trigger, true, true},
                          {"Go", Type::Bool, false, false},
                          {"Open", Type::Bool, true, true},
                          {"Open", Type::Trigger, false, true},
                          {"Lit", Type::Bool, true, false},
                          {"Wet", Type::Bool, true, false},
                          {"open", Type::Bool, false, false},
                          {"Idle", Type::Bool, false, false}}) {
        EXPECT_EQ(GameUtility::HasAnimatorParameter(exact, c.name, c.type), c.named) << c.name;
        EXPECT_EQ(GameUtility::HasAnimatorParameter(open, c.name, c.type), c.namedWithAnyTrigger) << c.name;
    }
    for (std::string_view state : {"Open", "Idle", "open", "Closed", ""}) {
        // Names match by exact case, so `open` is not the state `Open`. The lookup by hash must
        // agree with the lookup by name for each of them.
        const bool named = state == "Open" || state == "Idle";
        EXPECT_EQ(GameUtility::HasAnimatorState(exact, state), named) << state;
        EXPECT_EQ(GameUtility::HasAnimatorState(exact, Animator::StringToHash(state)), named) << state;
    }
    EXPECT_NE(Animator::StringToHash("Open"), Animator::StringToHash("open"));
    // The same number in every run, so a name kept as a number finds its state again.
    EXPECT_EQ(Animator::StringToHash("Open"), static_cast<std::int32_t>(0x538b10e9u));
}

TEST_F(UiUtilityTest, APointIsOnABoxFromItsLowerEdgesUpToButNotOnItsUpperOnes) {
    const RectTransform& area = Box("area");
    // Both are filled in by the longer overload and checked after the loop, so they hold what the
    // last case left, which does not depend on the point.
    Rect rect;
    std::array<Vector2, 4> corners;
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The box covers x from 300 to 600 and y from 150 to 300. Its lower edges belong to it and its
    // upper ones do not, so x = 300 is inside and x = 600 outside. Two boxes that share an edge
    // therefore never both claim a point on it.
    for (const Case& c : {Case{{300, 150}, true},
                          {{299.9f, 150}, false},
                          {{300, 149.9f}, false},
                          {{599.9f, 299.9f}, true},
                          {{600, 200}, false},
                          {{400, 300}, false}}) {
        EXPECT_EQ(GameUtility::RectContainsPoint(area, rect, corners, c.point), c.inside)
            << c.point.x << "," << c.point.y;
        // The short overload has to give the same answer as the one that hands back the rectangle
        // and corners.
        EXPECT_EQ(GameUtility::RectContainsPoint(area, c.point), c.inside);
    }
    EXPECT_EQ(rect, (Rect{300, 150, 300, 150}));
    // The corners start at the lowest x and y, go along y first, then along x, and come back down.
    EXPECT_THAT(corners,
                testing::ElementsAre(Vector2(300, 150), Vector2(300, 300), Vector2(600, 300), Vector2(600, 150)));
}

TEST_F(UiUtilityTest, ACameraFittedToABoxDrawsAndProjectsWithinIt) {
    Camera& camera = GameObject::Create("camera", &sampler).AddComponent<Camera>();
    // The viewport is a fraction of this object's rectangle, not of the window, so the sums below
    // take its origin of (100, 50) off first.
    camera.screen = sampler.FindChild("screen");
    EXPECT_EQ(camera.GetScreenRect(), (Rect{100, 50, 800, 400}));

    for (int fit = 0; fit < 2; ++fit) {  // A second fit of the same box changes nothing.
        GameUtility::FitCameraToRect(camera, Box("area"));
        // The box starts at (300, 150) and measures 300 by 150, so x is (300 - 100) / 800 = 0.25,
        // y is (150 - 50) / 400 = 0.25, and the sizes are 300 / 800 and 150 / 400, both 0.375.
        EXPECT_EQ(camera.viewportRect, (Rect{0.25f, 0.25f, 0.375f, 0.375f}));
        EXPECT_EQ(camera.GetScreenRect(), Box("area").GetScreenRect());
    }
    // A point straight ahead of the camera must land in the middle of the fitted box, at (450,
    // 225), and not in the middle of the whole screen object.
    const Vector3 ahead = camera.GetTransform().GetPosition() + camera.GetTransform().GetRotation() * Vector3(0, 0, 10);
    EXPECT_EQ(camera.WorldToScreenPoint(ahead).XY(), Box("area").GetScreenRect().Center());
}

TEST_F(UiUtilityTest, ATapCastsFromTheCameraThroughThePointAndFindsTappableBoxesAlone) {
    Camera& camera = GameObject::Create("camera", &sampler).AddComponent<Camera>();
    camera.screen = sampler.FindChild("screen");
    // The camera stands at the height of the boxes and looks along z, so the screen's centre
    // points straight at the car.
    camera.GetTransform().localPosition = {0, 1, -20};
    const auto place = [&](std::string name, Vector3 position, SceneLayer layer) {
        GameObject& box = GameObject::Create(std::move(name), &sampler);
        box.transform.localPosition = position;
        box.layer = static_cast<int>(layer);
        box.AddComponent<BoxCollider>();
    };
    place("car", {0, 1, 10}, SceneLayer::Tappable);
    place("marshal", {0, 1, 0}, SceneLayer::Default);  // Nearer, in the way, and not tappable.
    place("rival", {4, 1, 30}, SceneLayer::Tappable);

    struct Case {
        Vector2 point;
        std::string_view hit;
        float distance;
    };
    const Vector2 centre = camera.GetScreenRect().Center();
    // Aims at the middle of the rival's near face, half a unit in front of its centre at z = 30,
    // so the expected distance is simply that between the two points.
    const Vector2 onRival = camera.WorldToScreenPoint({4, 1, 29.5f}).XY();
    // The car's near face is at z = 9.5 and the camera at z = -20, which gives 29.5. The marshal,
    // though nearer, must not stop the ray, as its layer is not tappable. The last point is above
    // all three boxes.
    for (const Case& c : {Case{centre, "car", 29.5f},
                          {onRival, "rival", Vector3::Distance({0, 1, -20}, {4, 1, 29.5f})},
                          {centre + Vector2(0, 100), "", 0}}) {
        // Made anew for each case, so a miss cannot show the collider or distance of the case
        // before.
        Physics::RaycastHit hit;
        EXPECT_EQ(GameUtility::RaycastFromScreen(camera, hit, c.point), !c.hit.empty()) << c.hit;
        EXPECT_EQ(hit.collider ? hit.collider->GetGameObject().name : "", c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.hit;
    }
}

TEST_F(UiUtilityTest, AControlShowsItsColourBlockScaledByItsMultiplierAndFadesBetweenItsStates) {
    Button& swatch = Required(Required(sampler.FindChild("swatch")).GetComponent<Button>());
    // Draws a frame and reads the colour at the middle of the swatch, so it checks what reaches
    // the picture and not what the button has stored.
    const auto expectShown = [&](Color colour, std::string_view when, float tolerance = 0.01f) {
        ui.Draw();
        const Color shown = ui.ColourAt(Box("swatch").GetScreenRect().Center());
        EXPECT_NEAR(shown.r, colour.r, tolerance) << when;
        EXPECT_NEAR(shown.g, colour.g, tolerance) << when;
        EXPECT_NEAR(shown.b, colour.b, tolerance) << when;
    };
    const Color dim = Color::FromRgb(0x643214), amber = Color::FromRgb(0xc86428), blue = Color::FromRgb(0x2060c0);
    // The block ends with the multiplier and the seconds a fade takes. A multiplier of 2 turns
    // dim, which is (100, 50, 20), into amber, which is (200, 100, 40). With a fade of 0 the
    // colour shows on the next draw.
    ColourBlock block{dim, dim, dim, dim, 2, 0};
    GameUtility::SetColours(nullptr, block);  // Nothing to colour, and nothing goes wrong.
    GameUtility::SetColours(&swatch, block);
    EXPECT_EQ(swatch.GetColours(), block);
    expectShown(amber, "at twice the strength");

    // Now the strength is 1 and the fade takes a second. The third colour is the one shown while
    // pressed.
    block = {amber, amber, blue, Color::Grey, 1, 1};
    GameUtility::SetColours(&swatch, block);
    ui.PressPointer(Box("swatch").GetScreenRect().Center());
    ui.StepSeconds(0.5f);
    // Halfway from (200, 100, 40) to (32, 96, 192) is (116, 98, 116). The tolerance is wider here
    // because the colour is still moving.
    expectShown(Color((amber.r + blue.r) / 2, (amber.g + blue.g) / 2, (amber.b + blue.b) / 2), "halfway to pressed",
                0.08f);
    // That makes 1.1 seconds in all, past the end of the fade. The pointer is still down, so the
    // pressed colour stays.
    ui.StepSeconds(0.6f);
    expectShown(blue, "pressed");
}

TEST_F(UiUtilityTest, EveryObjectWithTheFirstKindGetsOneOfTheSecondEvenWhenInactive) {
    GameObject& root = GameObject::Create("root", &sampler);
    root.AddComponent<Marker>();
    GameObject& hidden = GameObject::Create("hidden", &root);
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    GameObject& plain = GameObject::Create("plain", &root);
    // `plain` lacks the first kind but has a child with it, so the search has to go on below
    // objects that do not match.
    GameObject& done = GameObject::Create("done", &plain);
    done.AddComponent<Marker>();
    done.AddComponent<Extra>();

    // The result is the last component added, not the last one found: `done` already has its
    // `Extra`, so the one given to `hidden` comes back.
    const Extra* last = GameUtility::AddComponentToChildren<Marker, Extra>(root);
    EXPECT_EQ(last, hidden.GetComponent<Extra>());
    for (const GameObject* object : {&root, &hidden, &done}) EXPECT_TRUE(object->GetComponent<Extra>()) << object->name;
    EXPECT_FALSE(plain.GetComponent<Extra>());
    EXPECT_EQ(done.GetComponentsInChildren<Extra>().size(), 1u);
    // By now every match has its `Extra`, so a second call adds nothing and returns null.
    EXPECT_EQ((GameUtility::AddComponentToChildren<Marker, Extra>(root)), nullptr);
}

TEST_F(UiUtilityTest, AChangeIsWordedByItsDirectionAndAProjectionByTheMoneyPerRace) {
    Label& label = GameObject::Create("change", &sampler).AddComponent<Label>();
    const std::tuple<bool, bool, std::string_view> cases[] = {{true, false, "Better"},
                                                              {false, false, "Worse"},
                                                              {true, true, "Gain per race"},
                                                              {false, true, "Loss per race"}};
    for (const auto& [isPositive, variant, expected] : cases) {
        GameUtility::SetChangeDirectionText(&label, isPositive, variant);
        EXPECT_EQ(label.GetText(), expected) << isPositive << variant;
    }
    // A missing label is allowed and simply leaves nothing to word.
    GameUtility::SetChangeDirectionText(nullptr, true, true);
}

// A jump needs the application, which keeps the coroutine that gives the list its elasticity back.
class ScrollToChildTest : public testing::Test {
protected:
    // Declared before `sampler` for the same reason as above: the driver must know the scene
    // folder before the scene loads.
    GameDriver game{{.window = {.offscreen = true,
                                .sound = false,
                                .extraSceneFolders = {Resources::PathOf("../tests/client/ui/scenes")}}}};
    GameObject& sampler = Scenes::Load("UiUtilitySampler");
};

TEST_F(ScrollToChildTest, AListMovesOnItsOwnAxisOnlyAndAlignsWithinTheReferenceWhenGiven) {
    using Axes = GameUtility::ScrollAxisMode;
    using Align = ScrollView::Alignment;
    struct Case {
        std::string_view list, child;
        Axes axes;
        Align alignment;
        bool withReference;
        float offset;  // The sixth row starts 250 units down the content; 300 is the furthest the view goes.
    };
    const RectTransform& reference = Required(sampler.FindChild("reference")).GetRect();
    // A row is 50 units high and the view 200, so the row at 250 gives 250 + 25 - 100 = 175 when
    // centred and 250 + 50 - 200 = 100 at the end. The reference is 100 high, which gives 225 and
    // 200 instead. The last row starts at 450 and is held at 300. An axis the list does not scroll
    // on leaves it at 0.
    for (const Case& c : {Case{"column", "row5", Axes::Vertical, Align::Start, false, 250},
                          {"column", "row5", Axes::Vertical, Align::Centre, false, 175},
                          {"column", "row5", Axes::Vertical, Align::End, false, 100},
                          {"column", "row5", Axes::Vertical, Align::Start, true, 250},
                          {"column", "row5", Axes::Both, Align::Centre, true, 225},
                          {"column", "row5", Axes::Vertical, Align::End, true, 200},
                          {"column", "row9", Axes::Both, Align::Start, false, 300},
                          {"column", "row5", Axes::Horizontal, Align::Start, false, 0},
                          {"strip", "cell5", Axes::Horizontal, Align::Centre, false, 175},
                          {"strip", "cell5", Axes::Both, Align::End, true, 200},
                          {"strip", "cell5", Axes::Vertical, Align::Start, false, 0}}) {
        ScrollView& list = Required(Required(sampler.FindChild(c.list)).GetComponent<ScrollView>());
        // Each case starts from the top, so an offset of 0 means that the call did not move the
        // list.
        list.ScrollToTop();
        GameUtility::ScrollToChild(Required(sampler.FindChild(c.child)), &list, c.axes, c.alignment,
                                   c.withReference ? &reference : nullptr);
        EXPECT_FLOAT_EQ(list.GetGameObject().GetVisual()->Get("offset").ToFloat(), c.offset)
            << c.list << " " << c.child << " axes " << static_cast<int>(c.axes) << " alignment "
            << static_cast<int>(c.alignment) << (c.withReference ? " with reference" : "");
        // The jump takes the elasticity away at once, and the step after the loop gives it back.
        EXPECT_EQ(list.GetElasticity(), 0);
    }
    game.Step();
    for (const char* list : {"column", "strip"})
        EXPECT_EQ(Required(sampler.FindChild(list)).GetComponent<ScrollView>()->GetElasticity(),
                  ScrollView::kDefaultElasticity);
}

}  // namespace
}  // namespace undercut
