#include <gtest/gtest.h>

#include "client/scene/venue/RoadStation.h"
#include "client/scene/venue/VenueBuilder.h"
#include "model/database/CircuitTable.h"
#include "model/race/track/TrackPlan.h"

namespace undercut {
namespace {

TEST(VenueTest, EveryRoadLiesOnLevelDryGround) {
    for (const CircuitDefinition& row : CircuitTable().rows) {
        const TrackPlan plan = TrackPlan::Load(row.sceneName);
        const VenueSite site(plan, row.variant, row.nameEnum);
        for (float distance = 0; distance < plan.GetLength(row.variant); distance += 25) {
            for (const float offset : {-20.0f, 20.0f}) {
                const Vector2 verge = RoadStation::At(plan, row.variant, distance).ToTheLeft(offset);
                ASSERT_LT(site.terrain.GetHeight(verge), Terrain::kGroundLevel + 0.15f) << row.id << " at " << distance;
                ASSERT_GT(site.terrain.GetShoreDistance(verge), 20) << row.id << " at " << distance;
            }
        }
    }
}

TEST(VenueTest, EveryLandscapeKeepsToWhatSoftwareRenderingCanDraw) {
    constexpr size_t kTriangleBudget = 64'000;
    for (const CircuitDefinition& row : CircuitTable().rows) {
        if (row.variant != 0) continue;
        size_t vertices = 0;
        for (const auto& [place, tile] : BuildVenue(TrackPlan::Load(row.sceneName), 0, row.nameEnum).tiles) {
            vertices += tile.solid.vertices.size() + tile.shadows.vertices.size();
        }
        EXPECT_LT(vertices / 3, kTriangleBudget) << row.sceneName;
    }
}

}  // namespace
}  // namespace undercut
