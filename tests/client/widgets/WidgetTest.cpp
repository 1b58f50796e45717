/*
 * Drives single widgets offscreen and checks what they show, count, colour and report back. Each
 * widget test works on a sampler scene loaded for it: it finds a widget by id, calls its setters
 * or presses its buttons through the UI driver, and steps frames before it reads a result that is
 * animated. Errors logged on the way are collected, and the test fails at teardown if they are
 * still there. The language outlasts a test's own objects, so a test that switches it puts English
 * back at its end. The fuel gauge's tests need no scene, as they call static functions with plain
 * numbers.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/Resources.h"
#include "client/screens/management/events/EventOptionOutcomeRow.h"
#include "client/ui/AnimatedValue.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/UiPalette.h"
#include "client/ui/lists/ScrollingItemList.h"
#include "client/widgets/art/SmallImages.h"
#include "client/widgets/art/TeamLogoVariant.h"
#include "client/widgets/cars/CarPartSlotView.h"
#include "client/widgets/controls/ControlStyles.h"
#include "client/widgets/controls/OptionSelector.h"
#include "client/widgets/controls/TogglePair.h"
#include "client/widgets/gauges/AnimatedFillGauge.h"
#include "client/widgets/gauges/PipBar.h"
#include "client/widgets/gauges/RadialGauge.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "client/widgets/images/CategoryIcon.h"
#include "client/widgets/images/SpriteImages.h"
#include "client/widgets/labels/SmallLabels.h"
#include "client/widgets/people/ValueStepper.h"
#include "client/widgets/race/FuelGauge.h"
#include "client/widgets/rows/SimpleRows.h"
#include "engine/scene/Scenes.h"
#include "model/car/IntArray3.h"
#include "model/people/team/TeamColours.h"
#include "model/race/costs/CarInstructions.h"
#include "model/race/costs/FuelTimeCost.h"
#include "model/season/events/RandomEventDefinition.h"
#include "support/base/LogCapture.h"
#include "support/ui/UiDriver.h"

namespace undercut {
namespace {

class WidgetTest : public testing::Test {
protected:
    // Runs after the body of each test while the members still stand, so an error logged at any
    // point since the capture was built fails the test. A test that expects an error has to take
    // it out of the log first.
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    // The id names an object of the sampler, and one object can carry several components: "ring"
    // is read both as a RatingGauge and as an Image, and "longList" as a list and as a ScrollView.
    template <class T>
    T& Widget(std::string_view id) {
        return Required(Required(sampler.FindChild(id)).GetComponent<T>());
    }
    // Reads the label that the search through the children comes to first, so it suits an object
    // whose first label is the one under test.
    static std::string TextIn(const GameObject& object) {
        return Required(object.GetComponentInChildren<Label>(false)).GetText();
    }
    // Counts whole texts that are equal, not texts that contain the given one: "HAL" is not found
    // inside "Halcyon", on which the badge test relies.
    int CountShown(const std::string& text) const {
        const std::vector<std::string> texts = ui.VisibleTexts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    // The order of these three members matters, since members are built as declared: the log is
    // there before anything can write to it, and the driver knows the extra scene folder before
    // the sampler is loaded. They go in reverse order.
    LogCapture log;
    UiDriver ui{{.offscreen = true, .extraSceneFolders = {Resources::PathOf("../tests/client/widgets/scenes")}}};
    GameObject& sampler = Scenes::Load("WidgetSampler");
};

// Has no expectation of its own: a file that is wired wrongly shows up as an error in the log,
// which the teardown finds.
TEST_F(WidgetTest, EveryWidgetFileIsWired) {
    // These are pieces of one screen that read their host or a running race as soon as they show; the tests of
    // their screens load them.
    const std::set<std::string, std::less<>> hosted = {"DriverFrame", "LapTimesPanel", "PersonNamePanel",
                                                       "PortraitEditorPanel"};
    for (const std::string& name : Scenes::NamesIn("widgets")) {
        // A name with "Item" anywhere in it is passed over, so a new widget file named that way is
        // not loaded by this loop.
        const bool needsRow = name.find("Item") != std::string::npos;
        if (!needsRow && !hosted.contains(name)) Scenes::Load(name);
    }
    // Puts the values 0 to 3 of both enums through the images that look up a picture for them. A
    // value added beyond 3 needs a higher bound here.
    for (int mode = 0; mode < 4; ++mode) {
        Widget<SpriteLibraryImage>("style").SetDrivingStyle(static_cast<DrivingStyle>(mode));
        Widget<SpriteByKeyImage>("fuel").SetFuelMode(static_cast<FuelMode>(mode));
    }
    // Gives what was just loaded and set one frame to run, so that errors from a first update also
    // reach the log before it is checked.
    ui.Step();
}

TEST_F(WidgetTest, ACaptionFollowsTheLanguageEvenAfterBeingHiddenUnlessCodeWroteIt) {
    auto& caption = Widget<Label>("caption");
    EXPECT_EQ(caption.GetText(), "Wins");
    // The language changes while the caption is hidden, so it has to catch up when it is shown
    // again.
    sampler.SetActive(false);
    Localisation::SetLanguage(Language::German);
    sampler.SetActive(true);
    EXPECT_EQ(caption.GetText(), Localisation::GetText("Widget.Career.Wins"));
    // Without this the check before it could pass on a German text that happens to equal the
    // English one.
    EXPECT_NE(caption.GetText(), "Wins");
    // Now the other way round: the caption is hidden and shown first and the language changes
    // afterwards, so showing it must have left it following the language.
    sampler.SetActive(false);
    sampler.SetActive(true);
    Localisation::SetLanguage(Language::English);
    EXPECT_EQ(caption.GetText(), "Wins");
    // A text set by code belongs to that code: the next change of language must leave it alone,
    // even though this caption followed the language until now.
    caption.SetText("Mine");
    Localisation::SetLanguage(Language::German);
    EXPECT_EQ(caption.GetText(), "Mine");
    Localisation::SetLanguage(Language::English);
}

TEST_F(WidgetTest, AModifierNamesItsSourceWithTheLanguagesPunctuation) {
    auto& row = Widget<SignedAmountLabel>("modifier");
    const ModifierEntry trait{"Driver.Modifier.Trait", "Driver.Modifier.Potential", "Driver.Modifier.AllAttributes", 1};
    // Looks the row up on each call, so one lambda reads the text as it stands after each Show.
    const auto sourceShown = [&] { return TextIn(Required(sampler.FindChild("modifier"))); };
    row.Show(trait);
    EXPECT_EQ(sourceShown(), "Trait: Potential");
    Localisation::SetLanguage(Language::French);
    // The row is shown again after the switch, so what is tested is how a text is put together in
    // the new language, not whether an open row follows it.
    row.Show(trait);
    // French sets a no-break space before the colon, so the separator has to come from the
    // language and cannot be a fixed ": ".
    EXPECT_EQ(sourceShown(), "Trait\u00a0: Potentiel");
    // With the second key empty there is nothing to put after the colon, and the first text stands
    // alone without punctuation.
    row.Show({"Driver.Modifier.Age", "", "Driver.Modifier.AllAttributes", -1});
    EXPECT_EQ(sourceShown(), "Âge");
    Localisation::SetLanguage(Language::English);
}

TEST_F(WidgetTest, GaugesEndExactlyOnTheirValues) {
    auto& ring = Widget<RatingGauge>("ring");
    ring.SetValue(true, true, true, true, 10, 10);
    Widget<AnimatedNumberGauge>("place").SetValue(1, 1, false, true, true);
    Widget<AnimatedFillGauge>("twin").SetValues(0, 13);
    EXPECT_FALSE(ring.IsDone());
    // Long enough for the animations started above to end; the checks that follow read resting
    // values, where a gauge that stopped a frame early would be slightly off.
    ui.StepSeconds(3.5f);
    EXPECT_TRUE(ring.IsDone());
    EXPECT_NEAR(Widget<Image>("ring").GetFill(), 0.1f, 1e-6);
    EXPECT_TRUE(ui.Shows("=10th") && ui.Shows("13"));
    EXPECT_EQ(Widget<Slider>("bar").GetValue(), 1);

    // No frame is stepped between the dial's value and the check of its needle, nor between the
    // pips and their word: both must apply a value at once.
    Widget<RadialGauge>("dial").SetValue(1.2f);
    EXPECT_EQ(sampler.FindChild("needle")->GetRect().GetRotation(), -90);
    Widget<PipBar>("pips").SetValue(2, 3);
    EXPECT_TRUE(ui.Shows("Good"));
}

TEST_F(WidgetTest, AValueThatIsNotANumberIsLoggedAndShownAsEmpty) {
    GameUtility::SetImageFill(&Widget<Image>("tyre"), std::nanf(""));
    EXPECT_EQ(Widget<Image>("tyre").GetFill(), 0);
    // Taking the errors out with exchange leaves the log empty for the teardown. ElementsAre also
    // insists on exactly one error, and it has to name the image so that the culprit can be found.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("tyre")));
}

TEST_F(WidgetTest, AnAnimatedValueWaitsOutItsDelayAndMayTakeNoTime) {
    AnimatedValue value;
    // Aims at 5 with a delay of 0.05 s and a length of 0. The first Update falls within the delay
    // and leaves 0; the second passes it and must land on 5 in one go, without dividing by the
    // length.
    value.AnimateTo(false, EaseType::ExpoOut, 5, 0.05f, 0);
    ui.Step();
    value.Update();
    EXPECT_EQ(value.GetValue(), 0);
    value.Update();
    EXPECT_EQ(value.GetValue(), 5);
    EXPECT_FALSE(value.IsAnimating());
}

TEST(FuelGaugeTest, TheTankIsShownInWholePerCentHalvesToEven) {
    // With a capacity of 100 the fuel is the percentage before rounding. 12.5 goes down to 12 and
    // 13.5 up to 14, each to the even neighbour, where rounding halves up would give 13 for the
    // first. A negative amount reads as 0.
    for (const auto& [fuel, percent] : {std::pair{12.5f, 12}, {13.5f, 14}, {99.6f, 100}, {-3.0f, 0}}) {
        FuelTimeCost tank;
        tank.capacity = 100;
        tank.fuel = fuel;
        EXPECT_EQ(FuelGauge::GetTankPercent(tank), percent) << fuel;
    }
}

TEST(FuelGaugeTest, TheMarginIsSignedAndAShortfallTooSmallToShowReadsAsNone) {
    // Zero carries a plus, but a shortfall under a hundredth loses its sign: -0.007 reads "0.00"
    // although plain rounding would make it "-0.01". The float -0.01f lies a hair nearer zero than
    // -0.01, so a limit compared in double would wrongly drop that case too.
    for (const auto& [laps, text] : {std::pair{0.25f, "+0.25"},
                                     {0.0f, "+0.00"},
                                     {-0.004f, "0.00"},
                                     {-0.007f, "0.00"},
                                     {-0.01f, "-0.01"},
                                     {-1.5f, "-1.50"}}) {
        EXPECT_EQ(FuelGauge::FormatMargin(laps), text) << laps;
    }
}

TEST_F(WidgetTest, ASelectorStopsOrWrapsAtItsEndsAndReportsOncePerStep) {
    int changes = 0;
    // "selector" is bound twice, first and last. If the second binding left the first callback in
    // place, its one step would be reported twice and the total below would be 3. Binding itself
    // must not report either.
    for (const char* id : {"selector", "wrapping", "selector"}) {
        Widget<OptionSelector>(id).BindItems<float>({0.1f, 0.2f, 0.3f}, [&] { ++changes; }, {"a", "b", "c"});
    }
    ui.Step();
    // Both selectors start at index 0. The plain one has nothing before it, so its button cannot
    // be pressed; the wrapping one goes from 0 back to its last index, 2.
    EXPECT_FALSE(ui.Press("selector/previousButton"));
    EXPECT_TRUE(ui.Press("selector/nextButton") && ui.Press("wrapping/previousButton"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Widget<OptionSelector>("selector").GetSelectedItem<float>(), 0.2f);
    EXPECT_EQ(Widget<OptionSelector>("wrapping").GetIndex(), 2);
    // The items were bound as float, and the type asked for must match: int is refused with an
    // exception instead of being converted.
    EXPECT_THROW(Widget<OptionSelector>("selector").GetSelectedItem<int>(), NullReference);
}

TEST_F(WidgetTest, AStepperCountsItsPlusStepsSinceItWasBoundAndTakesTheColourOfItsValue) {
    auto& stepper = Widget<ValueStepper>("stepper");
    const GameObject& root = stepper.GetGameObject();
    const auto& stepCount = Required(Required(root.FindChild("stepCountText")).GetComponent<Label>());
    const auto& valueText = Required(Required(root.FindChild("valueText")).GetComponent<Label>());
    // Finds the button beneath this stepper's own root, so a button of the same name in another
    // widget of the sampler is not pressed by mistake.
    const auto press = [&](std::string_view button) { return ui.Press(Required(root.FindChild(button))); };
    BoundedStat stat;
    stat.Set(10, 20);
    // Presses change the bound stat itself, which is why the test can read the outcome from its
    // own local stat.
    stepper.BindStat(stat);
    stepper.SetAlternateState(true);
    ui.Step();
    EXPECT_FALSE(stepCount.GetGameObject().IsActiveInHierarchy());
    // From 10, three plus steps lead to 13 and the minus step back to 12. The count keeps 3, as it
    // tells the plus steps taken and not the difference from the start.
    for (int step = 0; step < 3; ++step) ASSERT_TRUE(press("plusButton"));
    ASSERT_TRUE(press("minusButton"));
    EXPECT_EQ(stat.GetRoundedValue(), 12);
    EXPECT_EQ(stepCount.GetText(), "+3") << "a minus step leaves the count";
    EXPECT_TRUE(stepCount.GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(valueText.GetColour(), GameUtility::GetScaleColour(stat.GetNormalised(), 1));
    // The graphic takes the same scale colour as the number, but drawn at an alpha of 0.8.
    EXPECT_EQ(Required(root.FindChild("tintedGraphic")).GetComponent<Graphic>()->GetColour(),
              GameUtility::GetScaleColour(stat.GetNormalised(), 1).WithAlpha(0.8f));
    stepper.SetAlternateState(false);
    EXPECT_TRUE(stepCount.GetGameObject().IsActiveInHierarchy())
        << "the count outlasts the buttons, which go as the last point to spend is spent";

    // The same stat is bound again on purpose: the reset must come from the act of binding, not
    // from a change of stat.
    stepper.BindStat(stat);
    EXPECT_FALSE(stepCount.GetGameObject().IsActiveInHierarchy()) << "binding starts the count afresh";
    EXPECT_FALSE(root.FindChild("editControls")->IsActiveInHierarchy()) << "and leaves the alternate state";
    stepper.SetAlternateState(true);
    ASSERT_TRUE(press("plusButton"));
    // Would read "+4" if the earlier steps were still counted.
    EXPECT_EQ(stepCount.GetText(), "+1");
}

TEST_F(WidgetTest, AStepperRedrawsOnEveryChangeAndTradesItsPlusForTheMarkerAtTheLimit) {
    auto& stepper = Widget<ValueStepper>("stepper");
    const GameObject& root = stepper.GetGameObject();
    const auto child = [&](std::string_view name) -> const GameObject& { return Required(root.FindChild(name)); };
    const auto fillOf = [&](std::string_view gauge) { return Required(child(gauge).GetComponent<Image>()).GetFill(); };
    BoundedStat stat;
    stat.Set(10, 12);
    stepper.BindStat(stat);
    stepper.SetAlternateState(true);
    // Lets the bar come to rest at a value of 10, so that its fill can serve as the yardstick for
    // the last check.
    ui.StepSeconds(1);
    const float settled = fillOf("valueGauge");
    // The check after the table takes a fill under 0.1 as a bar starting from empty; that means
    // something only if a resting bar is well above it.
    ASSERT_GT(settled, 0.1f);

    // One change and what the stepper must show right after it, with no frame stepped by the loop
    // in between.
    struct Case {
        std::string_view what;
        std::function<void()> change;
        std::string value, ceiling;
        bool plusShown, plusEnabled, atLimit;
    };
    // The cases run in order and each starts from what the one before it left, so none can be
    // moved or dropped alone. The stat begins at 10 of 12: the value climbs to 12, the ceiling is
    // then raised to 13, the value drops to 11, and the last case sets both to 13.
    const Case cases[] = {
        {"a plus step", [&] { ui.Press(child("plusButton")); }, "11", "12", true, true, false},
        {"up to the ceiling", [&] { ui.Press(child("plusButton")); }, "12", "12", false, false, true},
        {"stepping the ceiling instead", [&] { stepper.SetMode(ValueStepper::Mode::Ceiling); }, "12", "12", true, true,
         false},
        {"a ceiling step", [&] { ui.Press(child("plusButton")); }, "12", "13", true, true, false},
        {"back to the value", [&] { stepper.SetMode(ValueStepper::Mode::Value); }, "12", "13", true, true, false},
        {"a minus step", [&] { ui.Press(child("minusButton")); }, "11", "13", true, true, false},
        {"a change behind its back, seen on the next bind",
         [&] {
             // The stat is written directly here, so the stepper is bound again to pick the
             // numbers up. Binding also leaves the alternate state, which therefore has to be
             // switched on once more.
             stat.Set(13, 13);
             stepper.BindStat(stat);
             stepper.SetAlternateState(true);
         },
         "13", "13", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(TextIn(child("valueText")), c.value);
        EXPECT_EQ(TextIn(child("ceilingText")), c.ceiling);
        EXPECT_EQ(child("plusButton").IsActiveSelf(), c.plusShown);
        EXPECT_EQ(child("plusButton").GetComponent<Button>()->IsInteractable(), c.plusEnabled);
        EXPECT_EQ(child("atLimitMarker").IsActiveSelf(), c.atLimit);
    }
    // A step moves the bar on from where it stood; a bind fills it again from empty.
    EXPECT_LT(fillOf("valueGauge"), 0.1f);
    ui.StepSeconds(1);
    // The bar rests at 13 of 13 before this step. Read straight after the press, its fill must
    // still be near there and so above the one settled at 10; a bar that began again from empty
    // would be far below it.
    ui.Press(child("minusButton"));
    EXPECT_GT(fillOf("valueGauge"), settled);
}

TEST_F(WidgetTest, APartSlotRisesAndFallsOnlyWhenItsNumberMoves) {
    auto& slot = Widget<CarPartSlotView>("partSlot");
    const GameObject& root = slot.GetGameObject();
    // The animator's state names the movement being played: "Rise", "Fall", or "Idle" when there
    // is none.
    const auto stateOf = [&](std::string_view number) {
        return Required(Required(root.FindChild(number)).GetComponent<Animator>()).GetState();
    };
    // Lets a movement play out. Without it an earlier "Rise" could still be running, and a wrongly
    // started new one could not be told from it.
    const auto settle = [&] { ui.StepSeconds(0.5f); };
    slot.SetLevel(4);
    slot.SetCondition(95);

    // 95 + 10 is held at 100, yet the number did move by 5 and so it rises. The same call made
    // again at 100 moves nothing and must stay idle.
    slot.AddCondition(10);
    EXPECT_EQ(slot.GetCondition(), 100);
    EXPECT_EQ(TextIn(*root.FindChild("conditionText")), "100%");
    EXPECT_EQ(stateOf("conditionText"), "Rise");
    settle();
    slot.AddCondition(10);
    EXPECT_EQ(stateOf("conditionText"), "Idle") << "at the top already";
    slot.AddCondition(-30);
    EXPECT_EQ(stateOf("conditionText"), "Fall");

    slot.AddLevel(0);
    EXPECT_EQ(stateOf("levelText"), "Idle");
    // 4 - 6 gives -2: unlike the condition, the level is not held at a limit.
    slot.AddLevel(-6);
    EXPECT_EQ(slot.GetLevel(), -2) << "a level has no bound here";
    EXPECT_EQ(stateOf("levelText"), "Fall");
}

TEST_F(WidgetTest, AColourStyleAlreadyAppliedLeavesAChangeThatWaitsForTheNextFrame) {
    using Style = UiLayoutCopier::Style;
    GameObject& object = GameObject::Create("styled", &sampler);
    Toggle& control = object.AddComponent<Toggle>();
    UiLayoutCopier& colours = object.AddComponent<UiLayoutCopier>();
    colours.SetStyle(Style::Red);
    // The style is on the control at once, before any frame has been stepped.
    ASSERT_EQ(control.GetColours()->normal, Color::FromRgb(0xab3c3c));

    // Writing the fields directly marks no change; the component has to notice the difference at
    // the next frame.
    colours.style = Style::Green;
    colours.alpha = 0.5f;
    // Red is what was applied last, although the field now says Green. The call must return
    // without writing Red back into the field, or the waiting green at half alpha would be lost.
    colours.SetStyle(Style::Red);
    ui.Step();
    EXPECT_EQ(control.GetColours()->normal, Color::FromRgb(0x00ff00).WithAlpha(0.5f));
}

TEST_F(WidgetTest, TheSelectedLabelIsInBoldItalicsAndOneSelectedBeforeInItalics) {
    auto& highlighter = GameObject::Create("highlighter", &sampler).AddComponent<SelectedLabelHighlighter>();
    Label& first = GameObject::Create("first", &sampler).AddComponent<Label>();
    Label& second = GameObject::Create("second", &sampler).AddComponent<Label>();
    GameObject& unlabelled = GameObject::Create("unlabelled", &sampler);
    // Reads both fonts at once, since a selection changes two labels: the one it leaves and the
    // one it reaches.
    const auto styles = [&] { return std::pair{first.GetFontStyle(), second.GetFontStyle()}; };

    highlighter.Select(&first.GetGameObject());
    EXPECT_EQ(styles(), std::pair(FontStyle::BoldItalic, FontStyle::Normal));
    highlighter.Select(&second.GetGameObject());
    highlighter.Select(&first.GetGameObject());
    EXPECT_EQ(styles(), std::pair(FontStyle::BoldItalic, FontStyle::Italic));
    // An object without a label can be selected too; the label selected before must still give up
    // its bold.
    highlighter.Select(&unlabelled);
    EXPECT_EQ(styles(), std::pair(FontStyle::Italic, FontStyle::Italic));
    highlighter.Select(&second.GetGameObject());
    // Selecting nothing works the same way: the second label drops to plain italics and neither
    // stays bold.
    highlighter.Select(nullptr);
    EXPECT_EQ(styles(), std::pair(FontStyle::Italic, FontStyle::Italic));
    highlighter.Select(&first.GetGameObject());
    EXPECT_EQ(styles(), std::pair(FontStyle::BoldItalic, FontStyle::Italic));
}

TEST_F(WidgetTest, ASortHeadingReversesOnEveryPressHoweverOftenItWasSetUp) {
    std::string sorts;
    // "byPoints" is set up twice. Had its first listener survived, its presses would be logged
    // twice over.
    for (const char* id : {"byName", "byPoints", "byPoints"}) {
        // Each report is logged as the key and a sign, plus when the flag is true: "3-" is key 3
        // with the flag false.
        Widget<TogglePair>(id).Init([&](int key, bool up) { sorts += std::to_string(key) + (up ? "+" : "-"); });
    }
    ui.Step();
    for (const char* id : {"byPoints", "byPoints", "byName"}) ui.Press(id);
    EXPECT_EQ(sorts, "3-3+3+0+");
}

TEST_F(WidgetTest, ALevelIconRisesByQuartersAndByRating) {
    using enum LevelIcon::Step;
    LevelIcon& icon = Widget<LevelIcon>("level");
    // Each quarter belongs to the step above it: 0.25 is already Low and 0.5 already High, while
    // 0.49 is still Low.
    for (const auto& [fraction, step] :
         {std::pair{0.0f, Lowest}, {0.25f, Low}, {0.49f, Low}, {0.5f, High}, {0.75f, Highest}, {1.0f, Highest}}) {
        icon.SetFromFraction(fraction);
        EXPECT_EQ(icon.GetLevel(), step) << fraction;
    }
    for (const auto& [rating, step] : {std::pair{0, Lowest}, {1, Low}, {2, High}, {3, Highest}, {4, Highest}}) {
        icon.SetFromRating(rating);
        EXPECT_EQ(icon.GetLevel(), step) << rating;
    }
    // Relies on the loop's last case, rating 4, having left the icon at Highest.
    icon.SetFromRating(5);
    EXPECT_EQ(icon.GetLevel(), Highest) << "an unknown rating changes nothing";
    EXPECT_EQ(Required(icon.GetGameObject().GetComponent<Image>()).GetSprite(), "Icons/Level2");
}

TEST_F(WidgetTest, CategoryIconsGroupThePointsAndComeBackAfterBeingBlanked) {
    // Two points in the first category, none in the second and one in the third make three icons:
    // two of a kind and then a different one. The empty category takes up no icon.
    Widget<CategoryIconRow>("categories").Populate({{2, 0, 1}});
    const std::vector<Image*> icons = sampler.FindChild("categories")->GetComponentsInChildren<Image>(false);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->GetSprite(), icons[1]->GetSprite());
    EXPECT_NE(icons[1]->GetSprite(), icons[2]->GetSprite());
    // Blanks the icon and gives it a category again; the second call must undo the hiding as well
    // as choose the picture.
    for (const int category : {CategoryIcon::kHidden, 0}) icons[0]->GetComponent<CategoryIcon>()->SetCategory(category);
    EXPECT_TRUE(icons[0]->IsEnabled());
}

TEST_F(WidgetTest, AListReusesItsRowsAndRevealsOnlyThoseInUse) {
    auto& list = Widget<UiItemList>("reveal");
    list.Fill<Label>(4, [](Label&, int) {});
    list.Clear();
    list.Fill<Label>(4, [](Label&, int) {});
    list.HideFrom(3);
    // The second Fill must take up the rows that Clear put away: four children, not eight. The row
    // hidden from index 3 on still counts as a child.
    EXPECT_EQ(list.GetItem(0)->GetParent()->GetChildCount(), 4);
    ui.Step(3);
    // The rows come in one after another, so a few frames in there is one and after a second all
    // three in use. The fourth, hidden row must not turn up with them.
    EXPECT_EQ(CountShown("Revealed"), 1);
    ui.StepSeconds(1);
    EXPECT_EQ(CountShown("Revealed"), 3);
}

TEST_F(WidgetTest, ALongListSlidesItsWindowOfRowsThroughTheData) {
    auto& list = Widget<ScrollingItemList>("longList");
    // SetItemCount answers whether the rows now stand for other items. If not, their texts still
    // hold and are left alone; `force` has them written anyway, as the first fill needs.
    const auto fill = [&list](int count, bool force) {
        if (!list.SetItemCount(count, force)) return;
        int index = list.GetFirstIndex();
        for (GameObject* row : list.GetShownItems())
            row->GetComponentInChildren<Label>()->SetText(std::to_string(index++));
    };
    Connection scrolling = list.scrolled.Connect([&] { fill(200, false); });
    fill(200, true);
    // Runs from one end of the scroll range to the other, with steps just inside both ends, where
    // the window of rows starts to move or stops.
    for (const float position : {1.0f, 0.97f, 0.5f, 0.04f, 0.0f}) {
        Widget<ScrollView>("longList").SetPosition(position);
        ui.Step();
        const Rect view = list.GetGameObject().GetRect().GetScreenRect();
        const Rect top = list.GetShownItems().front()->GetRect().GetScreenRect();
        // Screen y runs upwards, so y + height is an upper edge. The first row must reach the top
        // of the view and the last one its bottom, or a gap would show while scrolling.
        EXPECT_GE(top.y + top.height, view.y + view.height) << position;
        EXPECT_LE(list.GetShownItems().back()->GetRect().GetScreenRect().y, view.y) << position;
    }
    EXPECT_EQ(TextIn(*list.GetShownItems().back()), "199");
    // 200 items are served by 32 rows, which are moved along and rewritten.
    EXPECT_EQ(list.GetCount(), 32);

    // Disconnects first: shrinking the list can itself scroll it, and the handler would then fill
    // it with 200 items again.
    scrolling.reset();
    fill(2, true);
    ui.Step(2);
    EXPECT_EQ(list.GetShownItems().size(), 2u);
    const Rect view = list.GetGameObject().GetRect().GetScreenRect();
    // The list was scrolled to its far end before it shrank, so it must also have come back to
    // where its two rows are.
    EXPECT_TRUE(view.Contains(list.GetShownItems().front()->GetRect().GetScreenPosition()));
}

TEST_F(WidgetTest, ABadgeSetDrawsOneDesignOnEveryBadgeInItsOwnMode) {
    auto& set = Widget<TeamLogoVariantSet>("badgeSet");
    const auto fieldOf = [this](std::string_view badge) -> const Image& {
        return Required(Required(Required(sampler.FindChild(badge)).FindChild("field")).GetComponent<Image>());
    };
    TeamColours colours;
    colours[TeamColourSlot::Logo1] = Color(0.8f, 0.1f, 0.1f);
    // The two modes can be told apart by colour only if the team's colour differs from the fixed
    // one.
    ASSERT_NE(colours[TeamColourSlot::Logo1], UiPalette::LogoLight);

    set.Show(3, "Halcyon", "HAL", &colours);
    for (const char* badge : {"firstBadge", "secondBadge"}) {
        EXPECT_EQ(Widget<TeamLogoVariant>(badge).GetDesign(), 3);
        EXPECT_EQ(fieldOf(badge).GetColour(), UiPalette::LogoLight) << badge << " in the set's fixed colours";
    }
    EXPECT_EQ(CountShown("HAL"), 2);
    // The mode is a plain field and is applied with the next Show.
    set.mode = TeamLogoMode::TeamColours;
    set.Show(4, "", "", &colours);
    EXPECT_EQ(fieldOf("secondBadge").GetColour(), colours[TeamColourSlot::Logo1]);
    EXPECT_EQ(CountShown("HAL"), 2) << "empty names keep the ones on show";

    // The count is one past the last design. Nothing may be drawn for it, and the new name must
    // not appear either.
    set.Show(TeamLogoVariantSet::get_Count(), "Other", "OTH", &colours);
    for (const char* badge : {"firstBadge", "secondBadge"})
        EXPECT_FALSE(Required(Required(sampler.FindChild(badge)).FindChild("drawing")).IsActiveInHierarchy()) << badge;
    EXPECT_EQ(CountShown("OTH"), 0);
}

// A popup fills in its answers as it opens, before its rows have their width: each row then grows from the size of a
// bare control to its card's, and its text and effects must follow it there.
TEST_F(WidgetTest, AnAnswerFilledInBeforeItsRowIsSizedIsLaidOutForTheRowItGets) {
    using enum RandomEventEffect::Type;
    // The rows need an event to be shown with, but the texts and effects under test come from the
    // options passed along with it.
    const RandomEventDefinition event("Answers", SubjectKind{}, SubjectRole::None, {}, {}, {});
    // Covers answers with two effects, with one and with none; the last has no line of effects
    // that could be placed.
    const struct {
        const char* textKey;
        std::vector<RandomEventEffect> effects;
    } answers[] = {{"Event.TyreRig.Option1", {{Money, -2.5f}, {TyreRating, 10}}},
                   {"Event.TestingOldParts.Option2", {{Money, -1.5f}}},
                   {"Event.Moonlighting.Option2", {{Money, 0.5f}, {StaffLeadership, -2}}},
                   {"Event.Moonlighting.Option3", {}}};
    for (const Language language : {Language::English, Language::German, Language::Russian}) {
        Localisation::SetLanguage(language);
        for (const auto& [textKey, effects] : answers) {
            SCOPED_TRACE(fmt::format("{} in {}", textKey, GetLanguageName(language)));
            GameObject& row = Scenes::Load("EventOptionOutcomeRow");
            // Filling the row before giving it its size is the point of the test. Swapping this
            // with the resize would hide the fault it looks for.
            Required(row.GetComponent<EventOptionOutcomeRow>()).Show(event, {.effects = effects, .textKey = textKey});
            row.GetRect().SetSize({576, 92});
            ui.Step(2);

            GameObject& text = Required(row.FindChild("optionText"));
            // Text wrapped for the narrow width would keep a height of too many lines; the height
            // must be the one the text needs at its present width.
            EXPECT_EQ(text.GetRect().GetSize().y, text.GetProperty("implicitHeight").ToFloat());
            const Rect card = row.GetRect().GetScreenRect();
            const Rect line = Required(row.FindChild("effectsObject")).GetRect().GetScreenRect();
            // Testing two opposite corners is enough to know that the whole line of effects lies
            // inside the card.
            EXPECT_TRUE(effects.empty() || (card.Contains(line.Min()) && card.Contains(line.Max())));
            row.Destroy();
        }
    }
    Localisation::SetLanguage(Language::English);
}

TEST_F(WidgetTest, AnAnswersEffectIsColouredByWhatItDoesToTheTeam) {
    using enum RandomEventEffect::Type;
    const RandomEventDefinition event("Colours", SubjectKind{}, SubjectRole::None, {}, {}, {});
    const struct {
        RandomEventEffect effect;
        Color colour;
    } cases[] = {{{Money, 0.5f}, UiPalette::Positive},     {{Money, -1.5f}, UiPalette::Negative},
                 {{Money, 0}, UiPalette::Neutral},         {{EngineCondition, -10}, UiPalette::Negative},
                 {{CarCondition, 0}, UiPalette::Positive}, {{TyreRating, 0}, UiPalette::Positive}};
    GameObject& row = Scenes::Load("EventOptionOutcomeRow");
    const Label& value =
        Required(Required(Required(row.FindChild("first")).FindChild("effectValue")).GetComponent<Label>());
    // One row serves all the cases, so each Show must set the colour afresh and not inherit it.
    // Zero money is neutral, while a zero for the car's condition or the tyres counts as good.
    for (const auto& [effect, colour] : cases) {
        Required(row.GetComponent<EventOptionOutcomeRow>())
            .Show(event, {.effects = {effect}, .textKey = "Event.TyreRig.Option1"});
        EXPECT_EQ(value.GetColour(), colour) << value.GetText();
    }
    row.Destroy();
}

}  // namespace
}  // namespace undercut
