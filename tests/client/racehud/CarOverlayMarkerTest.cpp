#include <gmock/gmock.h>

#include <vector>

#include "base/Easing.h"
#include "base/Lists.h"
#include "client/screens/race/overlay/OverlayMarkers.h"
#include "engine/Ui.h"
#include "engine/scene/Scenes.h"
#include "support/base/LogCapture.h"
#include "support/ui/UiDriver.h"

namespace undercut {
namespace {

// The labels of the layer with no car named: 30 by 19 points, floating 64 above their cars, five levels 12.8 apart.
class CarOverlayMarkerTest : public testing::Test {
protected:
    void SetUp() override {
        for (CarInfoMarker* marker : layer.GetComponentsInChildren<CarInfoMarker>()) markers.push_back(marker);
        ASSERT_GE(markers.size(), 4u);
        ui.Step();  // So that a frame has gone by for the labels to ease over.
        ASSERT_EQ(LabelOf(*markers[0]).GetSize(), Vector2(30, 19));
    }
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static RectTransform& LabelOf(const CarOverlayMarker& marker) {
        return Required(marker.GetGameObject().FindChild("statusPanel")).GetRect();
    }
    static RectTransform& StemOf(const CarOverlayMarker& marker) {
        return Required(marker.GetGameObject().FindChild("stem")).GetRect();
    }
    CarInfoMarker& Show(int index, Vector2 point) {
        CarInfoMarker& marker = *markers[index];
        marker.SetActive(true);
        marker.MoveTo(point);
        return marker;
    }
    // How far above its car a marker's label is drawn.
    static float DrawnHeight(const CarOverlayMarker& marker, Vector2 car) {
        return LabelOf(marker).GetScreenRect().y - car.y;
    }

    LogCapture log;
    UiDriver ui;
    GameObject& layer = Scenes::Load("CarOverlayLayer");
    std::vector<CarInfoMarker*> markers;
};

constexpr Vector2 kRivalCar{400, 300};

TEST_F(CarOverlayMarkerTest, ALabelTakesTheHighestLevelClearOfTheLabelBeforeIt) {
    // The room kept around a rival's label is 5 points either side and 15 above it; below, a label may reach 5 points
    // up over the rival's.
    const struct {
        Vector2 offset;  // Of the car from the rival's.
        int level;
    } cases[] = {
        {{0, 0}, 2},  {{0, -6}, 1}, {{0, -20}, 0}, {{0, 28}, 4},
        {{34, 0}, 2}, {{36, 0}, 0}, {{-34, 6}, 2}, {{0, 200}, 0},
    };
    const CarOverlayMarker* rival = &Show(0, kRivalCar);
    for (const auto& [offset, level] : cases) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
        CarInfoMarker& marker = Show(1, kRivalCar + offset);
        marker.ResolvePlacement({&rival, 1});
        EXPECT_FLOAT_EQ(marker.get_TargetPosition(), 64 - 12.8f * static_cast<float>(level));
    }
}

TEST_F(CarOverlayMarkerTest, ALabelKeepsItsAimWhenEveryLevelIsCoveredOrNoLabelBeforeItIsShown) {
    std::vector<const CarOverlayMarker*> stacked;
    for (const float aim : {64.f, 38.4f, 12.8f}) {
        CarInfoMarker& marker = Show(Count(stacked), kRivalCar);
        marker.ResolvePlacement(stacked);
        EXPECT_FLOAT_EQ(marker.get_TargetPosition(), aim);
        stacked.push_back(&marker);
    }
    CarInfoMarker& last = Show(3, kRivalCar);
    last.ResolvePlacement({stacked.data(), 1});
    ASSERT_FLOAT_EQ(last.get_TargetPosition(), 38.4f);
    last.ResolvePlacement(stacked);
    EXPECT_FLOAT_EQ(last.get_TargetPosition(), 38.4f) << "all five levels are covered";

    ui.Step();
    const float drawn = DrawnHeight(last, kRivalCar);
    for (int frame = 0; frame < 30; ++frame) {
        ui.Step();
        last.ResolvePlacement({});
    }
    EXPECT_FLOAT_EQ(last.get_TargetPosition(), 38.4f) << "no label before it is shown";
    EXPECT_FLOAT_EQ(DrawnHeight(last, kRivalCar), drawn) << "the label stays where it is, on its way or not";
}

TEST_F(CarOverlayMarkerTest, ALabelEasesToItsLevelWithItsStemShorteningUnderIt) {
    const CarOverlayMarker* rival = &Show(0, kRivalCar);
    CarInfoMarker& marker = Show(1, kRivalCar);
    ui.Step();
    marker.ResolvePlacement({&rival, 1});
    // Each frame eases from where the label is, 7 times that frame's share of a second along the curve.
    EXPECT_NEAR(DrawnHeight(marker, kRivalCar), Easing::CubicInOut(64.f, 38.4f, 7.f / 30), 0.01f);
    float previous = 64;
    for (int frame = 0; frame < 300; ++frame) {
        const float height = DrawnHeight(marker, kRivalCar);
        ASSERT_LE(height, previous);
        ASSERT_NEAR(StemOf(marker).GetScreenRect().Max().y, LabelOf(marker).GetScreenRect().y, 0.01f)
            << "the stem reaches the label on its way down, frame " << frame;
        previous = height;
        ui.Step();
        marker.ResolvePlacement({&rival, 1});
    }
    EXPECT_NEAR(DrawnHeight(marker, kRivalCar), 38.4f, 0.01f);
    // The line of the stem leaves the car itself clear.
    const Rect line = Required(marker.GetGameObject().FindChild("stemLine")).GetRect().GetScreenRect();
    EXPECT_NEAR(line.y - kRivalCar.y, 14, 0.01f);
}

}  // namespace
}  // namespace undercut
