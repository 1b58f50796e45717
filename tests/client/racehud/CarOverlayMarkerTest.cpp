#include <gmock/gmock.h>

#include <vector>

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
        ASSERT_EQ(LabelOf(*markers[0]).GetSize(), Vector2(30, 19));
    }
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static RectTransform& LabelOf(const CarOverlayMarker& marker) {
        return Required(marker.GetGameObject().FindChild("statusPanel")).GetRect();
    }
    CarInfoMarker& Show(int index, Vector2 point) {
        CarInfoMarker& marker = *markers[index];
        marker.SetActive(true);
        marker.MoveTo(point);
        return marker;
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
    last.ResolvePlacement({});
    EXPECT_FLOAT_EQ(last.get_TargetPosition(), 38.4f) << "no label before it is shown";
}

}  // namespace
}  // namespace undercut
