/*
 * Plays a headless race weekend and watches it through a SceneView, judging camera, markers,
 * weather, effects and trophy by positions, properties and log entries. SetUp() creates the
 * gesture recognisers and audio cues, initialises the view and then builds the weekend. Tests
 * start a session before they call Watch(), which shows the view and focuses the player's car.
 * RunFor() moves the session on, while UiDriver steps the frames in which the view catches up, so
 * most checks come after a step. An error logged during a test fails it in TearDown().
 */
#include "client/scene/SceneView.h"

#include <gtest/gtest.h>

#include "base/Time.h"
#include "client/scene/CarMarker.h"
#include "client/scene/RaceWorldCanvases.h"
#include "client/scene/camera/RaceCameraDirector.h"
#include "client/scene/effects/DepthImageEffect.h"
#include "client/scene/effects/SceneLighting.h"
#include "client/scene/effects/ScreenShaderEffect.h"
#include "client/scene/trophy/TrophyModelView.h"
#include "client/services/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "input/DragRecognizer.h"
#include "input/GestureEventHub.h"
#include "input/PinchTwistRecognizer.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/weather/SessionWeather.h"
#include "support/base/LogCapture.h"
#include "support/model/HeadlessWeekend.h"
#include "support/ui/UiDriver.h"

namespace undercut {
namespace {

const Vector2 kMiddleOfScreen{640, 360};

class SceneViewTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject& gestures = GameObject::Create("Gestures");
        gestures.AddComponent<DragRecognizer>();
        gestures.AddComponent<PinchTwistRecognizer>();
        Prefab::Named("AudioCues").Instantiate(nullptr);
        view.Initialise();
        weekend.emplace(WeekendOptions{.circuitId = 18});
    }
    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>{}); }

    // The car is focused once the view is shown, and two frames then let the view take it up. It
    // may be called again, as after a reload or for another kind of view.
    void Watch(ViewKind kind = ViewKind::Live) {
        RaceSession::Current().SetTrackVisible(true);
        view.SetVisible(true, kind);
        view.FocusPlayerCar();
        ui.Step(2);
    }
    static std::vector<CarMarker*> ShownMarkers() {
        return World::FindOfType<RaceWorldCanvases>()->GetGameObject().GetComponentsInChildren<CarMarker>(false);
    }
    Vector3 CameraPosition() const { return view.GetCamera().GetTransform().GetPosition(); }
    float DistanceFromMiddle(const RaceCar& car) const {
        return Vector2::Distance(view.GetCamera().WorldToScreenPoint(car.transformState.GetPosition()).XY(),
                                 kMiddleOfScreen);
    }

    // Members are destroyed in reverse order, so the log goes last, after everything that might
    // write to it. The weekend is optional because it is built after view.Initialise(), when the
    // members already exist.
    LogCapture log;
    UiDriver ui;
    SceneView view;
    std::optional<HeadlessWeekend> weekend;
};

TEST_F(SceneViewTest, MarkersFollowTheCarsThatAreOutAndSurviveALoad) {
    weekend->StartTimedSession();
    Watch();
    EXPECT_TRUE(ShownMarkers().empty());

    weekend->StartRace();
    weekend->RunFor(8);
    weekend->SaveAndReload();
    Watch();
    ASSERT_EQ(ShownMarkers().size(), 20u);
    for (CarMarker* marker : ShownMarkers()) {
        GameObject& disc = marker->GetGameObject();
        const DriverCar& car = *marker->GetCar()->AsDriverCar();
        const Vector3 onScreen = view.GetCamera().WorldToScreenPoint(car.transformState.GetPosition());
        EXPECT_LT(Vector2::Distance(disc.GetRect().GetScreenPosition(), onScreen.XY()), 1);
        EXPECT_EQ(disc.GetProperty("place").ToInt(), car.GetPosition());
        EXPECT_EQ(disc.GetProperty("z").ToInt() > 60, car.IsPlayerCar());
    }
    EXPECT_LT(DistanceFromMiddle(*view.GetFocusCar()), 12);
}

// Before its first time a car has no place in qualifying, whatever the order that the list keeps it in.
TEST_F(SceneViewTest, InQualifyingOnlyACarWithATimeShowsAPlaceOnItsDisc) {
    weekend->StartTimedSession();
    Watch();
    int timed = 0, untimed = 0;
    // Rounds go on until both kinds of car have been seen, at most 20 of them. The counts are
    // checked afterwards, since a run in which no car set a time would otherwise pass without
    // testing a place.
    for (int round = 0; round < 20 && (timed == 0 || untimed == 0); ++round) {
        weekend->RunFor(10);
        ui.Step(2);
        for (CarMarker* marker : ShownMarkers()) {
            const DriverCar& car = *marker->GetCar()->AsDriverCar();
            const bool hasTime = car.lapTiming->HasLaps();
            (hasTime ? timed : untimed) += 1;
            // A 0 stands for no place: a car kept third in the list but without a lap must show 0,
            // not 3.
            EXPECT_EQ(marker->GetGameObject().GetProperty("place").ToInt(), hasTime ? car.GetPosition() : 0);
        }
    }
    EXPECT_GT(untimed, 0);
    EXPECT_GT(timed, 0);
}

TEST_F(SceneViewTest, TheCameraGlidesToAnotherCarAndToTheOverview) {
    weekend->StartRace();
    weekend->RunFor(20);
    Watch();
    RaceCar& leader = *RaceSession::Current().GetLeader();
    // The target must differ from the car already followed, or the camera would have nowhere to
    // glide.
    RaceCar& other = &leader == view.GetFocusCar() ? *RaceSession::Current().cars.back() : leader;
    const Vector3 before = CameraPosition();
    view.FocusObject(other, true);
    ui.Step();
    // A jump would show within this one frame, whereas a glide has hardly begun.
    EXPECT_LT(Vector3::Distance(CameraPosition(), before), 1);
    ui.StepSeconds(6.1f);
    EXPECT_LT(DistanceFromMiddle(other), 12);

    view.SetCameraMode(CameraMode::Overview);
    EXPECT_TRUE(view.GetDirector().IsBlending());
    ui.StepSeconds(3.1f);
    for (CarMarker* marker : ShownMarkers()) {
        EXPECT_TRUE(Rect(0, 0, 1280, 720).Contains(marker->GetGameObject().GetRect().GetScreenPosition()));
    }
}

// Shown again, the live view looks at what it follows from beyond it, on whichever side of the circuit it is.
TEST_F(SceneViewTest, TheLiveViewStartsOutsideTheCircuitOnEverySide) {
    weekend->StartRace();
    Watch();
    const Vector3 centre = view.GetDirector().GetTrackCentre();
    GameObject& focus = GameObject::Create("Focus");
    for (const Vector3 outward :
         {Vector3(600, 0, 0), Vector3(-600, 0, 0), Vector3(-300, 0, -500), Vector3(0, 0, 600)}) {
        SCOPED_TRACE(testing::Message() << outward.x << ", " << outward.z);
        focus.transform.SetPosition(centre + outward);
        // Passing false skips the glide. The focus has to be in place before the view is hidden
        // and shown, because the side taken on showing is what is tested.
        view.SetFocusTransform(focus, false);
        view.SetVisible(false);
        view.SetVisible(true, ViewKind::Live);
        ui.Step();
        const Vector2 beyond = (CameraPosition() - focus.transform.GetPosition()).XZ();
        // Height is left out, so only the side counts. A dot product above 0.99 allows about 8
        // degrees: with the focus at (-300, -500) from the centre, the camera must lie beyond it
        // close to the direction (-0.51, -0.86).
        EXPECT_GT(Vector2::Dot(beyond.Normalized(), outward.XZ().Normalized()), 0.99f);
    }
}

TEST_F(SceneViewTest, DraggingTurnsTheCameraAndTheWheelZoomsIt) {
    weekend->StartRace();
    for (const ViewKind kind : {ViewKind::Live, ViewKind::Orbit}) {
        Watch(kind);
        const Vector3 start = CameraPosition();
        ui.Drag(kMiddleOfScreen, kMiddleOfScreen + Vector2(80, 0));
        ui.StepSeconds(3);
        EXPECT_GT(Vector3::Distance(CameraPosition(), start), 100);
        // A sideways drag keeps the height, so start.y still serves as the height before the zoom
        // below.
        EXPECT_NEAR(CameraPosition().y, start.y, 1);

        ui.TurnWheel(kMiddleOfScreen, 30);
        ui.StepSeconds(3);
        EXPECT_LT(CameraPosition().y, start.y * 0.95f);
        EXPECT_GT(CameraPosition().y, 150);
    }
}

// In a window wider than the canvas the bars beside the view show nothing to turn or zoom.
TEST_F(SceneViewTest, TheBarsBesideTheViewNeitherTurnNorZoomTheCamera) {
    weekend->StartRace();
    ui.ResizeWindow(2560, 1080);  // Bars about 213 canvas units wide on either side.
    Watch(ViewKind::Orbit);
    // The scale is 1080 / 720 = 1.5, so the canvas fills 1920 of the 2560 pixels and each bar is
    // 320 / 1.5 = 213 units wide: x from -213 to 0 and from 1280 to 1493. Both drags start in a
    // bar and end in mid-view, so the place where a drag begins decides.
    for (const Vector2 from : {Vector2(-100, 360), Vector2(1380, 360)}) {
        const Vector3 start = CameraPosition();
        ui.Drag(from, {640, 360});
        ui.StepSeconds(3);
        EXPECT_LT(Vector3::Distance(CameraPosition(), start), 1) << "drag from " << from.x;
        ui.TurnWheel(from, 30);
        ui.StepSeconds(3);
        EXPECT_LT(Vector3::Distance(CameraPosition(), start), 1) << "wheel at " << from.x;
    }
    const Vector3 start = CameraPosition();
    ui.Drag(kMiddleOfScreen, kMiddleOfScreen + Vector2(80, 0));
    ui.StepSeconds(3);
    EXPECT_GT(Vector3::Distance(CameraPosition(), start), 100) << "a drag on the view still turns it";
    ui.ResizeWindow(1280, 720);
}

// The 3D view is drawn again only when what it shows changes, so a still overview costs little.
TEST_F(SceneViewTest, TheOverviewAndTheSceneryMoveTogetherInStepsTooSmallToSee) {
    weekend->StartRace();
    weekend->RunFor(20);
    Game::Current().clock->SetSpeed(GameClock::kFastestSpeedIndex);
    Watch();
    // No camera mode was set here, so the live view must have come to the overview by itself. In
    // another mode the counts below would mean nothing.
    ASSERT_EQ(view.GetDirector().GetMode(), CameraMode::Overview);
    // Lets the move into the overview finish, as its frames would be counted as camera steps.
    ui.StepSeconds(4);
    const Transform& airship = World::Find("Airship")->transform;
    const Vector3 centre = view.GetDirector().GetTrackCentre();

    int cameraSteps = 0, airshipSteps = 0, sharedSteps = 0;
    for (int frame = 0; frame < 3 * Time::TargetFrameRate; ++frame) {
        const Vector3 camera = CameraPosition(), ship = airship.GetPosition();
        const Vector2 centreOnScreen = view.GetCamera().WorldToScreenPoint(centre).XY();
        ui.Step();
        const bool cameraMoved = CameraPosition() != camera, airshipMoved = airship.GetPosition() != ship;
        cameraSteps += cameraMoved;
        airshipSteps += airshipMoved;
        sharedSteps += cameraMoved && airshipMoved;
        EXPECT_LT(Vector2::Distance(view.GetCamera().WorldToScreenPoint(centre).XY(), centreOnScreen), 1);
    }
    EXPECT_EQ(airshipSteps, 30);  // Ten a second, and still reads as motion.
    EXPECT_GT(cameraSteps, 0);    // It still leans towards the followed car.
    // A frame in which the camera moved alone would make the shared count smaller. When they are
    // equal, camera and airship together need no more than the airship's 30 new pictures in three
    // seconds.
    EXPECT_EQ(sharedSteps, cameraSteps);
}

TEST_F(SceneViewTest, AStormDarkensThePictureOverTwoSecondsAndBringsRain) {
    weekend->StartRace();
    Watch();
    SessionWeather& weather = *RaceSession::Current().weather;
    const SceneLighting& lighting = *World::FindOfType<SceneLighting>();
    const Color& sun = view.GetCamera().environment.lighting.sunColour;
    // A trace of 0.05 still has to count as dry: no rain, and exactly the dry colour once the
    // change has had its two seconds.
    weather.sky = weather.wetness = weather.trackWater = 0.05f;
    ui.StepSeconds(2.1f);
    EXPECT_EQ(sun, lighting.dryPreset.sunColour);
    EXPECT_EQ(World::FindOfType<ParticleSystem>()->GetParticleCount(), 0);

    weather.sky = weather.wetness = weather.trackWater = 1;
    ui.StepSeconds(1);
    EXPECT_GT(World::FindOfType<ParticleSystem>()->GetParticleCount(), 500);
    // Halfway through, the rain has begun but the sun's red is still well above the storm's. It
    // arrives after 1 + 1.1 = 2.1 seconds.
    EXPECT_GT(sun.r, lighting.stormPreset.sunColour.r + 0.05f);
    ui.StepSeconds(1.1f);
    EXPECT_NEAR(sun.r, lighting.stormPreset.sunColour.r, 1e-4f);
}

TEST_F(SceneViewTest, TheCameraHazesEveryFrameAndTheSettingSwitchesTheEffectsAndTheSmoothing) {
    weekend->StartRace();
    Watch();
    const Camera& camera = view.GetCamera();
    const DepthImageEffect& haze = *camera.GetComponent<DepthImageEffect>();
    ScreenShaderEffect& blur = *camera.GetComponent<ScreenShaderEffect>();
    for (int frame = 0; frame < 3; ++frame) {
        ui.StepSeconds(0.5f);
        // A haze drawn before the camera moved in the same frame would hold the previous position
        // and differ here whenever the camera is in motion.
        EXPECT_EQ(haze.GetCameraPosition(), Vector4(CameraPosition(), 0)) << "drawn from where the camera is";
    }
    EXPECT_EQ(haze.hazeColour, camera.environment.background);
    EXPECT_GT(haze.density, 0);
    EXPECT_TRUE(blur.IsEnabled());
    EXPECT_EQ(camera.depthTextureMode, Camera::DepthTextureMode::Depth);

    Settings::Set(Setting::ImageEffects, false);
    ui.StepSeconds(0.2f);
    EXPECT_FALSE(blur.IsEnabled());
    EXPECT_FALSE(camera.environment.smoothEdges);
    EXPECT_FALSE(haze.IsEnabled());
    // The depth texture goes off with the haze, which gives it up on being disabled.
    EXPECT_EQ(camera.depthTextureMode, Camera::DepthTextureMode::None);
    Settings::Set(Setting::ImageEffects, true);
    ui.StepSeconds(0.2f);
    EXPECT_TRUE(blur.IsEnabled());
    EXPECT_TRUE(haze.IsEnabled());
}

TEST_F(SceneViewTest, ATrackWithoutCamerasGetsAWarningAndAWorkingFlyby) {
    // Having no cameras must be reported as a warning, since an error would fail the test in
    // TearDown().
    view.GetDirector().SetUpForTrack({});
    EXPECT_EQ(log.warnings.size(), 1u);
    view.SetVisible(true, ViewKind::Flyby);
    ui.StepSeconds(15);
    EXPECT_NEAR(CameraPosition().z, 5000, 100);
}

TEST_F(SceneViewTest, TheTrophyIgnoresAPlaceOffThePodiumAndLimitsItsSpin) {
    auto& trophy = Prefab::Named("TrophyView").Instantiate<TrophyModelView>(nullptr);
    trophy.ShowTrophyByIndex(2);
    const Ref<GameObject> bronze = trophy.shownTrophy;
    // Index 2 is the last with a trophy. Index 3 must leave the bronze one shown rather than clear
    // the view, so it can still be turned below.
    trophy.ShowTrophyByIndex(3);
    EXPECT_EQ(trophy.shownTrophy, bronze);

    GestureEventHub::DispatchDragging({{}, {500, 0}});
    ui.Step();
    // However long the drag, one frame turns the trophy by about 7.5 degrees. The angle is
    // measured from no rotation, so nothing may have turned the trophy before.
    EXPECT_NEAR(Quaternion::Angle(bronze->transform.localRotation, Quaternion::Identity), 7.5f, 0.05f);
}

}  // namespace
}  // namespace undercut
