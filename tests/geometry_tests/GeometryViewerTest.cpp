#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "geometry_tests/DrawnPass.h"
#include "geometry_tests/scenes/CurveScenes.h"
#include "geometry_tests/viewer/GeometryViewer.h"
#include "support/ui/UiDriver.h"

namespace undercut::geometry_tests {
namespace {

class GeometryViewerTest : public testing::Test {
protected:
    GeometryViewerTest() {
        viewer = &Prefab::Named("GeometryViewer").Instantiate<GeometryViewer>(nullptr);
        ui.Step();
    }
    ~GeometryViewerTest() override { World::Clear(); }

    GameObject* FindHandle(std::string_view name) const {
        GameObject* scene = World::Find("GeometryStage");
        return scene ? scene->FindChild(name) : nullptr;
    }
    Vector2 OnScreen(const GameObject& object) const {
        const Vector3 p = World::FindOfType<Camera>()->WorldToScreenPoint(object.transform.GetPosition());
        return {p.x, p.y};
    }

    UiDriver ui;
    GeometryViewer* viewer = nullptr;
};

TEST_F(GeometryViewerTest, OpensAListedSceneAndDragsItsHandles) {
    ASSERT_TRUE(ui.Press("Line2Box2IntersectionTest"));
    EXPECT_TRUE(ui.Shows("Segment"));  // The gizmo pass's log line.
    GameObject* line = FindHandle("line");
    ASSERT_NE(line, nullptr);
    const Vector3 before = line->transform.GetPosition();
    const Vector2 from = OnScreen(*line);
    ui.Drag(from, from + Vector2{60, 40});
    const Vector3 after = line->transform.GetPosition();
    EXPECT_GT((after - before).Magnitude(), 0.3f);
    // Dragging empty space orbits the camera and leaves the handles where they are.
    const Vector3 cameraBefore = World::FindOfType<Camera>()->GetTransform().GetPosition();
    ui.Drag({750, 600}, {820, 630});
    EXPECT_GT((World::FindOfType<Camera>()->GetTransform().GetPosition() - cameraBefore).Magnitude(), 0.1f);
    EXPECT_EQ(line->transform.GetPosition(), after);
}

// A flat scene's handles are dragged and turned in the plane where its shapes are read and drawn: a point stays
// under the pointer at z = 0, and a turned line keeps its direction in the plane, at its full length.
TEST_F(GeometryViewerTest, AFlatScenesHandlesStayInItsPlane) {
    ASSERT_TRUE(viewer->Open("PointLine2DistanceTest"));
    ui.Step();
    GameObject* point = FindHandle("point");
    GameObject* line = FindHandle("line");
    ASSERT_NE(point, nullptr);
    ASSERT_NE(line, nullptr);
    const Vector2 to = OnScreen(*point) + Vector2{-90, 60};
    ui.Drag(OnScreen(*point), to);
    EXPECT_NEAR(point->transform.GetPosition().z, 0, 1e-4f);
    EXPECT_LT(Vector2::Distance(OnScreen(*point), to), 1.0f);

    ASSERT_TRUE(ui.Press("line"));
    const Vector3 before = line->transform.Right();
    Input::ReportKey(Key::Q, true);
    ui.Step(10);
    Input::ReportKey(Key::Q, false);
    ui.Step();
    const Vector3 after = line->transform.Right();
    EXPECT_GT(Vector3::Angle(before, after), 10);
    EXPECT_NEAR(after.z, 0, 1e-4f);
}

// The handles that the scene reads are listed, drawn and dragged, the points under the curve generator's "points"
// too; the test's own object is none of them, and a press on it turns the camera.
TEST_F(GeometryViewerTest, OnlyTheScenesHandlesAreShownAndTaken) {
    ASSERT_TRUE(viewer->Open("CatmullRomCurveGenerator"));
    ui.Step();
    ASSERT_TRUE(ui.Press("point2"));
    GameObject* point = FindHandle("point2");
    ASSERT_NE(point, nullptr);
    const Vector3 before = point->transform.GetPosition();
    const Vector2 from = OnScreen(*point);
    ui.Drag(from, from + Vector2{50, 30});
    EXPECT_GT((point->transform.GetPosition() - before).Magnitude(), 0.3f);

    ASSERT_TRUE(viewer->Open("Line2Box2IntersectionTest"));
    ui.Step();
    GameObject* test = FindHandle("Line2Box2IntersectionTest");
    ASSERT_NE(test, nullptr);
    const Vector3 cameraBefore = World::FindOfType<Camera>()->GetTransform().GetPosition();
    const Vector2 origin = OnScreen(*test);
    ui.Drag(origin, origin + Vector2{50, 30});
    EXPECT_EQ(test->transform.GetPosition(), (Vector3{0, 0, 0}));
    EXPECT_GT((World::FindOfType<Camera>()->GetTransform().GetPosition() - cameraBefore).Magnitude(), 0.1f);
}

// The points that a test made as its own children are listed and dragged too; the test keeps the points it drew.
TEST_F(GeometryViewerTest, ATestsGeneratedPointsAreHandles) {
    ASSERT_TRUE(viewer->Open("AxisAlignedBox2PointsTest"));
    ui.Step(2);  // The test makes its points at its start, and the list follows them.
    ASSERT_TRUE(ui.Press("Point0"));
    GameObject* point = FindHandle("Point0");
    ASSERT_NE(point, nullptr);
    GeometryTestBase* test = World::FindOfType<GeometryTestBase>();
    ASSERT_NE(test, nullptr);
    const std::vector<std::string> drawn = Draw(*test).lines;
    const Vector3 before = point->transform.GetPosition();
    const Vector2 from = OnScreen(*point);
    ui.Drag(from, from + Vector2{50, 30});
    EXPECT_GT((point->transform.GetPosition() - before).Magnitude(), 0.3f);
    EXPECT_EQ(Draw(*test).lines, drawn);
}

TEST_F(GeometryViewerTest, EditsAHandleThroughItsFields) {
    ASSERT_TRUE(viewer->Open("PointSphere3DistanceTest"));
    ui.Step();
    ASSERT_TRUE(ui.Press("point"));
    ASSERT_TRUE(ui.Press("2.5 2 1.5"));  // The position field, which shows where the point is.
    for (int i = 0; i < 9; ++i) ui.PressKey(Key::Backspace);
    ui.Type("5 0 0");
    ui.PressKey(Key::Return);
    EXPECT_EQ(FindHandle("point")->transform.GetPosition(), (Vector3{5, 0, 0}));
}

// An E typed into a setting is a letter of its text, and leaves the chosen handle as it stands.
TEST_F(GeometryViewerTest, TypingASettingTurnsNoHandle) {
    ASSERT_TRUE(viewer->Open("Line2Box2IntersectionTest"));
    ui.Step();
    ASSERT_TRUE(ui.Press("box"));
    ASSERT_TRUE(ui.Press("1.5 1 1"));  // Its scale field, which now has the keyboard.
    const Quaternion before = FindHandle("box")->transform.localRotation;
    Input::ReportKey(Key::E, true);
    ui.Step(5);
    Input::ReportKey(Key::E, false);
    ui.Step();
    EXPECT_EQ(FindHandle("box")->transform.localRotation, before);
}

// A handle's place shows whole however long its three numbers run, and taking its field back leaves it there.
TEST_F(GeometryViewerTest, AHandlesLongestPlaceShowsWhole) {
    ASSERT_TRUE(viewer->Open("PointSphere3DistanceTest"));
    ui.Step();
    GameObject* point = FindHandle("point");
    const Vector3 place{-1.2345671e-5f, -2.345678f, -3.456789f};
    point->transform.localPosition = place;
    ASSERT_TRUE(ui.Press("point"));
    ASSERT_TRUE(ui.Press("-1.23457e-05 -2.34568 -3.45679"));
    ui.PressKey(Key::Return);
    EXPECT_LT((point->transform.localPosition - place).Magnitude(), 1e-5f);
}

// The chosen handle's fields follow it as its test moves and turns it: the follower faces along the curve.
TEST_F(GeometryViewerTest, TheFieldsFollowAHandleThatItsTestTurns) {
    ASSERT_TRUE(viewer->Open("SplineFollowerTest"));
    ui.Step();
    ASSERT_TRUE(ui.Press("mover"));
    ui.Step(20);
    World::FindOfType<SplineFollowerTest>()->distanceSpeed = 0;  // It stops where it has come to, facing on.
    ui.Step(2);
    const Transform& mover = FindHandle("mover")->transform;
    Vector3 position = mover.localPosition, angles = mover.localRotation.EulerAngles();
    EXPECT_TRUE(ui.Shows(TestFields::Format(&position)));
    EXPECT_TRUE(ui.Shows(TestFields::Format(&angles)));
}

// A setting typed as no value of its kind keeps its value, and the log says why.
TEST_F(GeometryViewerTest, ASettingRefusesATextThatIsNoValue) {
    ASSERT_TRUE(viewer->Open("IntegrationTest"));
    ui.Step();
    ASSERT_TRUE(ui.Press("8"));  // The trapezoid rule's samples.
    ui.PressKey(Key::Backspace);
    ui.Type("2.5");
    ui.PressKey(Key::Return);
    ui.Step();
    EXPECT_TRUE(ui.Shows("trapezoidSamples keeps 8: \"2.5\" is no value for it"));
    EXPECT_TRUE(ui.Shows(", trapezoid 5.2503357,"));  // Still eight samples.
}

// An error that the scene raises at every frame stands once at the head of the log, not once a frame.
TEST_F(GeometryViewerTest, AnErrorOfEveryFrameIsShownOnce) {
    ASSERT_TRUE(viewer->Open("OdeSolverTest"));
    ui.Step();
    ASSERT_TRUE(ui.Press("0"));  // The problem's number.
    ui.PressKey(Key::Backspace);
    ui.Type("5");
    ui.PressKey(Key::Return);
    ui.Step(5);
    int shown = 0;
    for (const std::string& text : ui.VisibleTexts()) {
        for (size_t at = text.find("No problem 5"); at != std::string::npos; at = text.find("No problem 5", at + 1)) {
            ++shown;
        }
    }
    EXPECT_EQ(shown, 1);
}

// Two errors that the scene raises at every frame stand once each: a concave polygon under a line that crosses it
// where the find for convex ones sees nothing, which the test and the find then disagree on.
TEST_F(GeometryViewerTest, TwoErrorsOfEveryFrameAreShownOnceEach) {
    ASSERT_TRUE(viewer->Open("Line2ConvexPolygon2IntersectionTest"));
    ui.Step();
    FindHandle("vertex1")->transform.localPosition = {1, 0.2f, 0};
    FindHandle("line")->transform.localPosition = {-3, 0.4f, 0};
    FindHandle("line")->transform.localRotation = Quaternion::Identity;
    ui.Step(5);
    const auto count = [this](std::string_view error) {
        int shown = 0;
        for (const std::string& text : ui.VisibleTexts()) {
            for (size_t at = text.find(error); at != std::string::npos; at = text.find(error, at + 1)) ++shown;
        }
        return shown;
    };
    EXPECT_EQ(count("The test and the find disagree"), 1);
    EXPECT_EQ(count("The polygon is not convex"), 1);
}

// The test of a segment against a circle asks whether it meets the disk, the find where it crosses the rim: a segment
// inside the circle meets the one and not the other, and the scene shows both answers without calling that an error.
TEST_F(GeometryViewerTest, ASegmentInsideACircleMeetsTheDiskAndNotTheRim) {
    ASSERT_TRUE(viewer->Open("Segment2Circle2IntersectionTest"));
    ui.Step();
    GameObject* circle = FindHandle("circle");
    circle->transform.localPosition = {0, 0, 0};
    circle->transform.localScale = {2, 2, 2};
    FindHandle("segmentStart")->transform.localPosition = {-0.5f, 0.2f, 0};
    FindHandle("segmentEnd")->transform.localPosition = {0.5f, -0.2f, 0};
    ui.Step(2);
    EXPECT_TRUE(ui.Shows("Test: true, find: Empty"));
    for (const std::string& text : ui.VisibleTexts()) EXPECT_EQ(text.find("disagree"), std::string::npos) << text;
}

// Every scene's name, and the names of its objects and settings, show whole, those of its longest-named handle too.
TEST_F(GeometryViewerTest, NamesShowWhole) {
    for (const GeometryScene& scene : SceneRegistry::All()) {
        ASSERT_TRUE(viewer->Open(scene.name));
        ui.Step();
        std::string longest;
        for (const GameObject* handle : FindHandle(scene.name)->GetChildren()) {
            if (!handle->GetComponent<GeometryTestBase>() && handle->name.size() > longest.size())
                longest = handle->name;
        }
        if (!longest.empty()) {
            EXPECT_TRUE(ui.Press(longest)) << scene.name << ": " << longest;
        }
        for (const std::string& clipped : ui.ClippedTexts()) ADD_FAILURE() << scene.name << ": " << clipped;
    }
}

// The analytics demo is one of the listed scenes: its buttons show while it is open, and go with it.
TEST_F(GeometryViewerTest, ListsTheAnalyticsDemo) {
    ASSERT_TRUE(ui.Press("AnalyticsDemo"));
    ui.Step();
    EXPECT_TRUE(ui.Press("PageView"));
    ASSERT_TRUE(viewer->Open("Line2Box2IntersectionTest"));
    ui.Step(2);
    EXPECT_FALSE(ui.Shows("PageView"));
}

// A panel's settings are listed again when it changes their number.
TEST_F(GeometryViewerTest, ListsAResizedPanelsCells) {
    ASSERT_TRUE(viewer->Open("LinearSystemTest"));
    ui.Step();
    EXPECT_TRUE(ui.Shows("A row 1 column 1"));
    EXPECT_FALSE(ui.Shows("A row 2 column 2"));
    ASSERT_TRUE(ui.Press("2"));  // The size field.
    ui.PressKey(Key::Backspace);
    ui.Type("3");
    ui.PressKey(Key::Return);
    ASSERT_TRUE(ui.Press("false"));  // The resize switch.
    ui.PressKey(Key::Backspace);
    ui.PressKey(Key::Backspace);
    ui.PressKey(Key::Backspace);
    ui.PressKey(Key::Backspace);
    ui.PressKey(Key::Backspace);
    ui.Type("true");
    ui.PressKey(Key::Return);
    ui.Step(2);
    EXPECT_TRUE(ui.Shows("A row 2 column 2"));
}

}  // namespace
}  // namespace undercut::geometry_tests
