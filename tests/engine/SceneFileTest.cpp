/*
 * Loads scene files into an offscreen window and drives them as a player would, with the pointer,
 * wheel and keyboard, then checks what the behaviours received and what the window shows. Two
 * behaviours declared here stand at the receiving end: one whose fields match its scene and one
 * whose fields do not. The fixture owns the log and the driver, and fails a test that leaves
 * errors in the log, so a test that expects errors has to take them out first. Layout and input
 * are read after at least one step of the driver.
 */
#include <gmock/gmock.h>

#include "base/Resources.h"
#include "engine/Ui.h"
#include "engine/media/ClipPlayer.h"
#include "engine/platform/SystemDialog.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/base/LogCapture.h"
#include "support/ui/UiDriver.h"

namespace undercut {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Holds one field for each sort of thing a scene can hand over: controls, objects, a list of
// toggles, a prefab, plain values and a list of structures. The button and the scene's own "Add"
// both end in Add, so `total` counts presses by either route.
class SamplerPanel : public Behaviour {
public:
    // A plain structure with its own Wire, which lets the scene fill a list of them field by
    // field.
    struct Mark {
        void Wire(Fields& fields) { WIRE(fields, name, weight); }

        std::string name;
        int weight = 0;
    };

    void Wire(Fields& fields) override {
        WIRE(fields, counter, story, caption, buy, notice, inner, tabs, slider, input, wheel, list, wash, pulse);
        WIRE(fields, rowPrefab, step, tint, marks);
        // The scene may leave this one out. As a required field it would log an error and fail the
        // fixture's check.
        WIRE_OPTIONAL(fields, absent);
        fields.On("Add", [this](const Value& amount) { Add(amount.ToInt()); });
    }
    void Awake() override {
        // `step` is read at the time of the press, not when the handler is connected.
        buy->OnClick(*this, [this] { Add(step); });
        wash->SetColour(tint);
    }
    void Add(int amount) { counter->SetText(std::to_string(total += amount)); }
    GameObject& AddRow(const std::string& name) {
        // Parenting the row to the list's content, not to the list itself, is what makes it scroll
        // with the others.
        GameObject& row = rowPrefab.Instantiate(&list->GetContent());
        row.GetComponentInChildren<Label>()->SetText(name);
        return row;
    }

    Ref<Label> counter, story, caption, absent;
    Ref<Button> buy;
    Ref<GameObject> notice, inner;
    std::vector<Ref<Toggle>> tabs;
    Ref<Slider> slider;
    Ref<InputField> input;
    Ref<PickerWheel> wheel;
    Ref<ScrollView> list;
    Ref<Graphic> wash;
    Ref<Animator> pulse;
    Prefab rowPrefab;
    int step = 0;
    Color tint;
    std::vector<Mark> marks;
    int total = 0;
};
REGISTER_BEHAVIOUR(SamplerPanel);

// Its scene leaves out `okButton`, points `title` at something missing and misspells `delay`, so
// that wiring has something to report for each field.
class MiswiredPanel : public Behaviour {
public:
    void Wire(Fields& fields) override { WIRE(fields, okButton, title, delay); }

    Ref<Button> okButton;
    Ref<Label> title;
    float delay = 0;
};
REGISTER_BEHAVIOUR(MiswiredPanel);

class SceneFileTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    SamplerPanel& LoadSampler() {
        SamplerPanel& panel = Required(Scenes::Load("KitSampler").GetComponent<SamplerPanel>());
        ui.Step();
        return panel;
    }
    // `across` and `up` are fractions of the control's screen rectangle, from its left and bottom
    // edges. Values beyond 0 to 1 give a point outside the control.
    static Vector2 PointOn(const Behaviour& control, float across = 0.5f, float up = 0.5f) {
        const Rect rect = control.GetGameObject().GetRect().GetScreenRect();
        return {rect.x + rect.width * across, rect.y + rect.height * up};
    }

    LogCapture log;
    UiDriver ui{{.offscreen = true, .extraSceneFolders = {Resources::PathOf("../tests/engine/scenes")}}};
};

TEST_F(SceneFileTest, AWiredBehaviourHearsARealPress) {
    SamplerPanel& panel = LoadSampler();
    EXPECT_EQ(panel.caption->GetText(), "Buy");
    EXPECT_EQ(panel.marks.at(0).weight, 3);
    EXPECT_EQ(panel.tabs.size(), 3u);

    EXPECT_TRUE(ui.Press("Buy"));
    EXPECT_TRUE(ui.Press("other"));
    // "Buy" adds the scene's step of 2 and "other" adds 10 through the scene's "Add" handler,
    // hence 12.
    EXPECT_TRUE(ui.Shows("12"));
    EXPECT_TRUE(Input::IsPointerOverUi());

    panel.buy->SetInteractable(false);
    // A tap at the point reaches the disabled button without relying on the driver to find it, and
    // the total must not move.
    ui.Tap(PointOn(*panel.buy));
    EXPECT_EQ(panel.total, 12);
    EXPECT_THAT(ui.ClippedTexts(), IsEmpty());
}

// A double click on a button that stays under the pointer is two presses, for its behaviour and its scene alike.
TEST_F(SceneFileTest, ADoubleClickOnAButtonPressesItTwice) {
    SamplerPanel& panel = LoadSampler();
    ui.DoubleTap(PointOn(*panel.buy));
    EXPECT_EQ(panel.total, 4);
    const auto controls = ui.Controls();
    const auto other = std::ranges::find_if(controls, [](const UiControl& control) { return control.name == "other"; });
    // Stops here if the control is absent, since the end iterator must not be dereferenced below.
    ASSERT_NE(other, controls.end());
    ui.DoubleTap(other->point);
    EXPECT_EQ(panel.total, 24);
}

TEST_F(SceneFileTest, MiswiredFieldsNameTheFileAndTheField) {
    Scenes::Load("Miswired");
    const auto names = [](const char* what) { return AllOf(HasSubstr("Miswired.qml"), HasSubstr(what)); };
    // Taking the errors out of the log leaves it empty for TearDown. The misspelt field is
    // reported twice: `delay` as not given and `dealy` as unknown.
    EXPECT_THAT(std::exchange(log.errors, {}),
                UnorderedElementsAre(names("'okButton' is not given"), names("'title' is missing"),
                                     names("'delay' is not given"), names("'dealy' is unknown"), names("NoSuchPanel")));
    EXPECT_THROW(Scenes::Load("NoSuchScene"), std::runtime_error);
}

TEST_F(SceneFileTest, ActivityIsVisibilityInBothDirections) {
    SamplerPanel& panel = LoadSampler();
    EXPECT_FALSE(panel.notice->IsActiveSelf());
    EXPECT_TRUE(panel.inner->IsActiveSelf());
    panel.notice->SetActive(true);
    EXPECT_TRUE(ui.Shows("Sold out"));
    // Disabling the canvas hides what it draws but leaves the activity of the objects below it as
    // it was.
    panel.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_THAT(ui.Controls(), IsEmpty());
    EXPECT_TRUE(panel.inner->IsActiveInHierarchy());

    GameObject& scene = Scenes::Load("BoundVisibility");
    scene.SetProperty("open", true);
    scene.SetProperty("count", 2);
    ui.Step();
    EXPECT_TRUE(World::Find("bound"));
    // A count of 2 gives two "Late" texts. Once it falls to 0, "made" has no children left.
    EXPECT_THAT(ui.VisibleTexts(), ElementsAre("Shown", "Late", "Late", testing::_));
    EXPECT_THAT(ui.ClippedTexts(), ElementsAre(HasSubstr("cramped")));
    scene.SetProperty("count", 0);
    ui.Step(2);
    EXPECT_EQ(World::Find("made")->GetChildCount(), 0);
}

TEST_F(SceneFileTest, AHiddenSceneLeavesTheWindowAtTheEndOfTheFrameUnlessShownAgainFirst) {
    GameObject& scene = LoadSampler().GetGameObject();
    // As when the next screen has the same background: it stays, with what it has drawn.
    scene.SetActive(false);
    // Hiding takes effect on the texts at once, but the scene itself stays in the window until the
    // frame ends.
    EXPECT_TRUE(UiDriver::IsInWindow(scene));
    EXPECT_THAT(ui.VisibleTexts(), IsEmpty());
    scene.SetActive(true);
    ui.Step();
    EXPECT_TRUE(UiDriver::IsInWindow(scene));

    scene.SetActive(false);
    ui.Step();
    EXPECT_FALSE(UiDriver::IsInWindow(scene));
    scene.SetActive(true);
    // Coming back needs no step: the scene is in the window as soon as it is active.
    EXPECT_TRUE(UiDriver::IsInWindow(scene));
    EXPECT_TRUE(ui.Shows("Buy"));
}

TEST_F(SceneFileTest, TextsShrunkOrSetUnderACaptionAreSmall) {
    Scenes::Load("TextSizes");
    ui.Step();
    EXPECT_THAT(ui.SmallTexts(), UnorderedElementsAre(HasSubstr("Squeezed sideways"), HasSubstr("Fine print (10 px)"),
                                                      HasSubstr("Too many words")));
}

TEST_F(SceneFileTest, AWrappingLabelTakesLinesBeforeItShrinksAndBreaksOnlyAWordTooLong) {
    Scenes::Load("WrappedLabels");
    ui.Step();
    EXPECT_THAT(ui.SmallTexts(), IsEmpty());
    // Without wrapping the long word can only shrink to its limit and be cut off.
    EXPECT_THAT(ui.ClippedTexts(), ElementsAre(HasSubstr("oneLine")));
    EXPECT_EQ(World::Find("words")->GetProperty("lineCount").ToInt(), 2);
}

// A picture item draws only the painted part of its picture, which must still land where the whole picture would.
TEST(PictureItemTest, AnIconsPaintedPartLiesWhereItsWholePictureWouldAtAnySize) {
    for (const int width : {1280, 1920}) {
        SCOPED_TRACE(width);
        LogCapture log;
        // Both sizes show the same 1280 by 720 units. At 1920 a unit is 1.5 pixels, so a left edge
        // at 301 falls on 451.5, between two pixels.
        UiDriver ui({.width = width,
                     .height = width * 9 / 16,
                     .offscreen = true,
                     .extraSceneFolders = {Resources::PathOf("../tests/engine/scenes")}});
        Scenes::Load("IconPlacement");
        ui.Step();
        // The icon's square fills the middle half of its box: 12 to 36 of 48 units.
        for (const float left : {100.0f, 301.0f}) {
            const float top = left;
            // The offsets count from the top left corner of the box, while ColourAt counts y from
            // the bottom, hence the flip.
            const auto lit = [&](float x, float y) { return ui.ColourAt({left + x, 720 - top - y}).r > 0.5f; };
            EXPECT_TRUE(lit(14, 24) && lit(34, 24) && lit(24, 14) && lit(24, 34)) << left;
            EXPECT_FALSE(lit(10, 24) || lit(38, 24) || lit(24, 10) || lit(24, 38)) << left;
        }
        EXPECT_THAT(log.errors, IsEmpty());
    }
}

TEST_F(SceneFileTest, ControlsFollowTheMouseAndKeyboard) {
    SamplerPanel& panel = LoadSampler();
    ui.Press("Used");
    EXPECT_TRUE(panel.tabs[1]->IsOn() && !panel.tabs[0]->IsOn());

    // The drag ends a fifth of the width beyond the slider, whose value stops at 10.
    ui.Drag(PointOn(*panel.slider), PointOn(*panel.slider, 1.2f));
    EXPECT_EQ(panel.slider->GetValue(), 10);

    std::string finished;
    panel.input->editEnded.Connect(panel, [&](const std::string& text) { finished = text; });
    ui.Press("input");
    ui.Type("Zoë<b>");
    ui.PressKey(Key::Return);
    // The "<b" arrives as plain characters, not as markup.
    EXPECT_EQ(finished, "Zoë<b");

    // The field is one line: what is pasted into it keeps to that line, in the field as in what it reports.
    panel.input->SetText("");
    ui.Press("input");
    ui.Paste("A\nb\tc");
    // The line break and the tab each become one space, so the pasted words stay apart.
    EXPECT_EQ(panel.input->GetText(), "A b c");
    EXPECT_EQ(panel.input->GetGameObject().GetProperty("text").ToString(), "A b c");

    panel.wheel->SetEntries({"a", "b", "c", "d"});
    // The wheel needs time to settle after a tap or a drag, so its index is read half a second
    // later.
    ui.Tap(PointOn(*panel.wheel, 0.5f, 0.1f));
    ui.StepSeconds(0.5f);
    EXPECT_EQ(panel.wheel->GetSelectedIndex(), 2);
    // Pulling down from near the top to near the bottom brings back earlier entries, and the wheel
    // ends on the first.
    ui.Drag(PointOn(*panel.wheel, 0.5f, 0.9f), PointOn(*panel.wheel, 0.5f, 0.1f));
    ui.StepSeconds(0.5f);
    EXPECT_EQ(panel.wheel->GetSelectedIndex(), 0);
}

TEST_F(SceneFileTest, RowsAreLaidOutInSiblingOrderAndScroll) {
    SamplerPanel& panel = LoadSampler();
    EXPECT_TRUE(ui.Shows("Nobody is here"));
    std::vector<Ref<GameObject>> rows;
    for (int i = 0; i < 30; ++i) rows.push_back(panel.AddRow("Row " + std::to_string(i)));
    rows[5]->SetAsFirstSibling();
    rows[0]->Destroy();
    ui.Step();
    EXPECT_FALSE(ui.Shows("Nobody is here"));
    // Screen y grows upwards, so the row made first sibling must have the larger value.
    EXPECT_GT(rows[5]->GetRect().GetScreenPosition().y, rows[1]->GetRect().GetScreenPosition().y);

    ui.TurnWheel(PointOn(*panel.list), -1);
    // Position 1 is the top of the list and 0 the bottom, so turning the wheel down lowers it.
    EXPECT_LT(panel.list->GetPosition(), 1);
    // The last row starts out of view. Pressing it scrolls the list to its end, as the position
    // then shows.
    EXPECT_TRUE(ui.Press(*rows.back()));
    EXPECT_EQ(panel.list->GetPosition(), 0);

    EXPECT_TRUE(Scenes::Unload("KitSampler"));
    ui.Step();
    // The reference turns false once unloading the scene has destroyed the row with it.
    EXPECT_FALSE(rows.back());
}

TEST_F(SceneFileTest, AListPulledPastItsTopSpringsBackUnlessItHasNoElasticity) {
    SamplerPanel& panel = LoadSampler();
    std::vector<Ref<GameObject>> rows;
    for (int i = 0; i < 30; ++i) rows.push_back(panel.AddRow("Row " + std::to_string(i)));
    ui.Step();
    const float resting = rows[0]->GetRect().GetScreenPosition().y;

    for (const float elasticity : {ScrollView::kDefaultElasticity, 0.0f}) {
        SCOPED_TRACE(elasticity);
        panel.list->SetElasticity(elasticity);
        const Vector2 start = PointOn(*panel.list, 0.5f, 0.8f);
        ui.PressPointer(start);
        // The held pointer moves down 160 units in steps of 20, which pulls a list already at its
        // top further down.
        for (int step = 1; step <= 8; ++step) ui.MoveHeldPointer(start - Vector2{0, 20.0f * static_cast<float>(step)});
        const float pulled = resting - rows[0]->GetRect().GetScreenPosition().y;
        ui.ReleasePointer(start - Vector2{0, 160});
        // With the default elasticity the rows must follow by more than 20 units; with none they
        // must not.
        EXPECT_EQ(pulled > 20, elasticity > 0) << pulled;
        ui.StepSeconds(0.5f);
        EXPECT_NEAR(rows[0]->GetRect().GetScreenPosition().y, resting, 0.5f);
        EXPECT_EQ(panel.list->GetPosition(), 1);
    }
}

TEST_F(SceneFileTest, ALinkIsFoundAndClicked) {
    SamplerPanel& panel = LoadSampler();
    panel.story->SetText("<link=\"person=7\"><color=#FF6B35>Inés Calloway</color></link> wins");
    std::string clicked;
    panel.story->linkClicked.Connect(panel, [&](const std::string& id) { clicked = id; });
    ui.Step();
    // The sentence is read by position: a tenth of the way across lies in the link, nine tenths
    // lies past it.
    EXPECT_EQ(panel.story->FindLinkAt(PointOn(*panel.story, 0.9f)), "");
    EXPECT_EQ(panel.story->FindLinkAt(PointOn(*panel.story, 0.1f)), "person=7");
    ui.Tap(PointOn(*panel.story, 0.1f));
    EXPECT_EQ(clicked, "person=7");
}

TEST_F(SceneFileTest, EachDialogCoversTheScreenAndKeepsItsOwnAnswer) {
    LoadSampler();
    std::vector<int> answers;
    SystemDialog::Show("First", "Sure?", {"Yes", "No"}, [&](int answer) { answers.push_back(answer); });
    // Adding 10 tells the dialogs apart. "OK" is answer 0 of the second, giving 10, and "No" is
    // answer 1 of the first, giving 1.
    SystemDialog::Show("Second", "Noted.", {"OK"}, [&](int answer) { answers.push_back(10 + answer); });
    ui.StepSeconds(0.3f);
    // The button lies under the dialogs and can only be pressed again once both have been
    // answered.
    EXPECT_FALSE(ui.Press("Buy"));
    EXPECT_TRUE(ui.Press("OK"));
    EXPECT_TRUE(ui.Press("No"));
    EXPECT_THAT(answers, ElementsAre(10, 1));
    EXPECT_TRUE(ui.Press("Buy"));
}

TEST_F(SceneFileTest, AClipEndsAndAMissingOneFailsOnALaterFrame) {
    auto& player = GameObject::Create("Player").AddComponent<ClipPlayer>();
    std::string events;
    // Playback starts by itself when a clip is ready, so the test only has to call Prepare.
    player.prepared.Connect(player, &ClipPlayer::Play);
    player.ended.Connect(player, [&] { events += "ended"; });
    player.failed.Connect(player, [&] { events += "failed "; });
    player.Prepare("NoSuchClip");
    // Failure is not reported from within Prepare but on the following step.
    EXPECT_EQ(events, "");
    ui.Step();
    player.Prepare("Clip");
    ui.StepSeconds(4);
    EXPECT_EQ(events, "failed ended");
}

TEST_F(SceneFileTest, EveryKitFileLoadsCleanly) {
    for (const char* folder : {"kit/text", "kit/layout", "kit/graphics", "kit/controls"}) {
        for (const std::string& name : Scenes::NamesIn(folder)) {
            if (name != "ToggleGroup") Scenes::Load(name);
        }
    }
    // The check is in TearDown: any error logged while loading or on this frame fails the test.
    ui.Step();
}

}  // namespace
}  // namespace undercut
