#include <gmock/gmock.h>

#include "base/Lists.h"
#include "base/Time.h"
#include "engine/Ui.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "input/GestureEventHub.h"
#include "support/base/LogCapture.h"
#include "support/ui/UiDriver.h"
#include "tools/components/ScreenAnchor.h"
#include "tools/components/ValueLabels.h"
#include "tools/console/ConsoleCommandsDatabase.h"
#include "tools/console/DevConsoleView.h"

namespace undercut {

class ConsoleTest : public testing::Test {
protected:
    void SetUp() override {
        Scenes::Load("DevConsole");
        ui.PressKey(Key::BackQuote);
    }
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    /// What the console logs for the line.
    std::vector<std::string> Run(std::string_view line) {
        log.messages.clear();
        ui.Type(line);
        ui.PressKey(Key::Return);
        return log.messages;
    }
    std::string Recall(Key key) {
        ui.PressKey(key);
        return Scenes::Find("DevConsole")->GetComponentInChildren<InputField>()->GetText();
    }

    LogCapture log;
    UiDriver ui;
};

TEST_F(ConsoleTest, EachLineGetsAVerdictAndAMessage) {
    ConsoleCommandsDatabase::RegisterCommand(
        {"spin", " ", "", [](const auto&) -> ConsoleCommandResult { throw std::runtime_error("Lost the rear"); }});
    const std::array<const char*, 3> cases[] = {
        {"help", "Done", "spin: No description."},
        {"HELP Quit", "Done", "Usage: quit"},
        {"help box", "Failed", "no help for \"BOX\""},
        {"box box", "Failed", "no command \"BOX\""},
        // Two blanks in a row give an empty word, which the failure names as such.
        {" help", "Failed", "no command \"\""},
        {"help  quit", "Failed", "no help for \"\""},
        {"load  Wordmark", "Failed", "no scene \"\""},
        {"spin", "Failed", "Lost the rear"},
        {"load", "Done", "Usage: load SCENE"},
        {"load ../kit/text/Label", "Failed", "no scene"},
        {"unload Wordmark", "Failed", "not loaded"},
        {"load Wordmark", "Done", "Loaded"},
        {"activate Wordmark", "Done", "active"},
        {"unload Wordmark", "Done", "Unloaded"},
    };
    for (const auto& [line, verdict, message] : cases) {
        EXPECT_THAT(Run(line), testing::ElementsAre(testing::EndsWith(line), verdict, testing::HasSubstr(message)));
    }
    EXPECT_TRUE(ui.Shows("Lost the rear"));
    ui.PressKey(Key::BackQuote);
    EXPECT_FALSE(ui.Shows("Lost the rear"));
}

TEST_F(ConsoleTest, TheArrowsRecallTheLastTwentyLines) {
    EXPECT_EQ(Recall(Key::Up), "");
    for (int i = 0; i <= 20; ++i) Run("line" + std::to_string(i));
    Run("LINE20");
    EXPECT_EQ(Recall(Key::Up), "line20");
    EXPECT_EQ(Recall(Key::Down), "line20");
    EXPECT_EQ(Recall(Key::Up), "line19");
    for (int i = 0; i < 25; ++i) Recall(Key::Up);
    EXPECT_EQ(Recall(Key::Up), "line1");
}

// Arrows pressed while the window is closed, in the game, leave the first recall after opening on the latest line.
TEST_F(ConsoleTest, OpeningTheWindowRecallsTheLatestLineFirst) {
    for (const char* line : {"first", "second", "third"}) Run(line);
    EXPECT_EQ(Recall(Key::Up), "third");
    EXPECT_EQ(Recall(Key::Up), "second");
    ui.PressKey(Key::BackQuote);
    Recall(Key::Up);
    ui.PressKey(Key::BackQuote);
    EXPECT_EQ(Recall(Key::Up), "third");
}

// A notch of the wheel over the log moves it by 0.08 of its length, and the log stops at its ends.
TEST_F(ConsoleTest, TheWheelScrollsTheLog) {
    for (int i = 0; i < 60; ++i) Run("help");
    ScrollView& scroller = *Scenes::Find("DevConsole")->GetComponentInChildren<ScrollView>();
    const Rect panel = scroller.GetGameObject().GetRect().GetScreenRect();
    const Vector2 over = panel.Center();
    EXPECT_FLOAT_EQ(scroller.GetPosition(), 0);
    ui.TurnWheel(over, 2);
    EXPECT_NEAR(scroller.GetPosition(), 0.16f, 1e-3f);  // Laid out to whole pixels.
    ui.TurnWheel(over, -5);
    EXPECT_FLOAT_EQ(scroller.GetPosition(), 0);
}

// Two fingers tapped twice close an open window, and leave a closed one closed.
TEST_F(ConsoleTest, ATwoFingerDoubleTapClosesTheWindow) {
    const auto& view = Required(Scenes::Find("DevConsole")->GetComponentInChildren<DevConsoleView>());
    ASSERT_TRUE(view.IsOpen());
    for (int i = 0; i < 2; ++i) {
        GestureEventHub::onTwoFingerDoubleTap.Emit({100, 100});
        ui.Step();
        EXPECT_FALSE(view.IsOpen());
    }
}

// The console's frame rate is the frames drawn in each half second of real time: uneven frames, a slow one followed
// at once by a short one, read as what they are, and a paused game still shows its rate.
TEST_F(ConsoleTest, TheFrameRateCountsTheFramesDrawn) {
    const auto& rate = Required(Scenes::Find("DevConsole")->GetComponentInChildren<FrameRateLabel>());
    const Label& label = Required(rate.GetComponent<Label>());
    const std::pair<float, const char*> cases[] = {{1, "FPS 30"}, {0, "FPS 20"}};
    for (const auto& [timeScale, shown] : cases) {
        Time::SetTimeScale(timeScale);
        for (int i = 0; i < 20; ++i) {
            World::Step(timeScale == 0 ? 0.05f : 0.001f);
            World::Step(timeScale == 0 ? 0.05f : 0.065f);
        }
        EXPECT_EQ(label.GetText(), shown);
    }
    Time::SetTimeScale(1);
}

TEST(ScreenAnchor, OffsetsPointIntoTheScreen) {
    const std::pair<ScreenAnchor, Vector2> cases[] = {{ScreenAnchor::TopCenter, {677, 730}},
                                                      {ScreenAnchor::BottomRight, {1324, 20}},
                                                      {ScreenAnchor::MiddleLeft, {10, 355}}};
    for (const auto& [anchor, point] : cases)
        EXPECT_EQ(ScreenAnchorUtil::GetScreenPoint(anchor, {1334, 750}, {10, 20}), point);
}

// An object placed at an anchor is seen there, at the depth that it had; an anchor past the nine goes to the origin.
TEST(ScreenAnchor, PlacesAnObjectWhereTheCameraSeesTheAnchor) {
    const Camera& camera = GameObject::Create("camera").AddComponent<Camera>();
    Transform& target = GameObject::Create("target").transform;
    const Rect screen = camera.GetScreenRect();
    for (const ScreenAnchor anchor : {ScreenAnchor::TopLeft, ScreenAnchor::MiddleCenter, ScreenAnchor::BottomRight}) {
        target.SetPosition({3, -2, 12});
        ScreenAnchorUtil::PlaceAtAnchor(target, anchor, camera, {10, 20});
        const Vector3 seen = camera.WorldToScreenPoint(target.GetPosition());
        const Vector2 expected = screen.Min() + ScreenAnchorUtil::GetScreenPoint(anchor, screen.Size(), {10, 20});
        EXPECT_NEAR(seen.x, expected.x, 1e-2f) << ToInt(anchor);
        EXPECT_NEAR(seen.y, expected.y, 1e-2f) << ToInt(anchor);
        EXPECT_NEAR(seen.z, 12, 1e-4f) << ToInt(anchor);
    }
    ScreenAnchorUtil::PlaceAtAnchor(target, static_cast<ScreenAnchor>(9), camera);
    EXPECT_EQ(target.GetPosition(), Vector3::Zero);
    World::Clear();
}

// The labels write to the text on their own object: a whole number rounds halves to the even neighbour, and an entry
// outside the list is refused with the text left as it was.
TEST(ValueLabels, WriteToTheirOwnLabel) {
    GameObject& object = GameObject::Create("labels");
    auto& value = object.AddComponent<TextValueLabel>();
    value.SetText("nowhere");  // No label yet: nothing to write to.
    const Label& label = object.AddComponent<Label>();
    value.wholeNumbers = true;
    for (const auto& [number, shown] : {std::pair{2.5f, "2"}, {3.5f, "4"}, {-2.5f, "-2"}}) {
        value.SetNumber(number);
        EXPECT_EQ(label.GetText(), shown);
    }
    value.wholeNumbers = false;
    value.SetNumber(0.125f);
    EXPECT_EQ(label.GetText(), "0.12");
    object.AddComponent<PrefixedNumberLabel>().SetValue(-3);
    EXPECT_EQ(label.GetText(), "#-3");
    auto& list = object.AddComponent<TextListLabel>();
    list.entries = {"Soft", "Medium"};
    list.ShowEntry(1);
    EXPECT_THROW(list.ShowEntry(2), std::out_of_range);
    EXPECT_EQ(label.GetText(), "Medium");
    World::Clear();
}

}  // namespace undercut
