#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <tuple>

#include "client/scene/venue/Facilities.h"
#include "client/scene/venue/RoadStation.h"
#include "client/scene/venue/VenueBuilder.h"
#include "model/database/CircuitTable.h"
#include "model/race/track/TrackLayouts.h"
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

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    return Vector2::Distance(point,
                             from + along * Math::Clamp01(Vector2::Dot(point - from, along) / along.SqrMagnitude()));
}

// A crashing car goes straight on along its exit path, and the hoardings line the straights 20 m to the inside of the
// bend ahead; a lamp mast in either would stand in a car's way or through a board.
TEST(VenueTest, LampMastsStandClearOfCrashingCarsAndHoardings) {
    int masts = 0;
    for (const CircuitDefinition& row : CircuitTable().rows) {
        const TrackPlan plan = TrackPlan::Load(row.sceneName);
        const VenueSite site(plan, row.variant, row.nameEnum);
        if (!site.HasLampsLit()) continue;
        const TrackLayouts layouts(plan, row.variant);
        std::vector<std::pair<Vector2, Vector2>> obstacles;
        for (const ExitPath& exit : layouts.exitPaths)
            obstacles.emplace_back(exit.path.points.front().position.XZ(), exit.path.points.back().position.XZ());
        for (const LapBend& bend : LapBend::ListOf(plan, row.variant)) {
            if (bend.start - bend.straightStart < 130) continue;
            const auto board = [&](float distance) {
                return RoadStation::At(plan, row.variant, distance).ToTheLeft(bend.inside * 20);
            };
            obstacles.emplace_back(board(bend.straightStart + 70), board(bend.start - 40));
        }
        for (const Vector2 mast : FindFloodlightPlaces(site)) {
            ++masts;
            for (const auto& [from, to] : obstacles)
                EXPECT_GT(DistanceToSegment(mast, from, to), 3)
                    << row.sceneName << " " << row.variant << " at " << mast.x << ", " << mast.y;
        }
    }
    EXPECT_GT(masts, 500);
}

// The other layouts of a venue keep their roads, unused, beside the one raced on; where one forks off, what stands by
// the road raced on must not stand on it.
TEST(VenueTest, NothingStandsOnTheRoadOfAnotherLayout) {
    for (const CircuitDefinition& row : CircuitTable().rows) {
        const TrackPlan plan = TrackPlan::Load(row.sceneName);
        if (plan.GetLayoutCount() == 1) continue;
        VenueSite site(plan, row.variant, row.nameEnum);
        BuildRoads(site);
        BuildFacilities(site);
        const Rect area = site.terrain.bounds;
        DistanceGrid raced(area), spare(area);
        for (int variant = 0; variant < plan.GetLayoutCount(); ++variant) {
            for (const Vector2 point : plan.GetOutline(variant, 4))
                (variant == row.variant ? raced : spare).AddDisc(point, 0, 20);
        }
        for (const auto& [place, tile] : site.model.tiles) {
            for (const Mesh::Vertex& vertex : tile.solid.vertices) {
                const Vector2 point = vertex.position.XZ();
                // Above the paint on the ground, up to the tops of a bridge's legs, and off the road raced on.
                if (vertex.position.y < 0.05f || vertex.position.y > 10.5f || raced.At(point) < 10) continue;
                ASSERT_GT(spare.At(point), 6)
                    << row.sceneName << " " << row.variant << " at " << point.x << ", " << point.y;
            }
        }
    }
}

/// The solid parts of a mesh, as the groups of triangles that share corners, each as the indexes of its vertices.
std::vector<std::vector<size_t>> FindParts(const Mesh& mesh) {
    std::vector<size_t> group(mesh.vertices.size());
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&](size_t vertex) {
        while (group[vertex] != vertex) vertex = group[vertex] = group[group[vertex]];
        return vertex;
    };
    std::map<std::tuple<float, float, float>, size_t> firstAt;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (i % 3 != 0) group[root(i)] = root(i - i % 3);
        const Vector3 p = mesh.vertices[i].position;
        const auto [place, isNew] = firstAt.try_emplace({p.x, p.y, p.z}, i);
        if (!isNew) group[root(i)] = root(place->second);
    }
    std::map<size_t, std::vector<size_t>> parts;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) parts[root(i)].push_back(i);
    std::vector<std::vector<size_t>> list;
    for (auto& [first, part] : parts) list.push_back(std::move(part));
    return list;
}

// A house's walls reach into the ground, so on a slope they must do so at every corner: a wall that reaches into it on
// one side and stops above it on the other hangs over the slope. Roofs and rooftop rooms stand clear of it all round.
TEST(VenueTest, NoBuildingHangsOverTheGround) {
    for (const CircuitDefinition& row : CircuitTable().rows) {
        const TrackPlan plan = TrackPlan::Load(row.sceneName);
        VenueSite site(plan, row.variant, row.nameEnum);
        BuildTown(site);
        for (const auto& [place, tile] : site.model.tiles) {
            for (const std::vector<size_t>& part : FindParts(tile.solid)) {
                float lowest = Math::Infinity, highest = -Math::Infinity;
                for (const size_t i : part) {
                    lowest = std::min(lowest, tile.solid.vertices[i].position.y);
                    highest = std::max(highest, tile.solid.vertices[i].position.y);
                }
                // Paving lies on the ground, and a window, one quad, on its wall.
                if (highest - lowest < 1 || part.size() <= 6) continue;
                int buried = 0, hanging = 0;
                for (const size_t i : part) {
                    const Vector3 corner = tile.solid.vertices[i].position;
                    if (corner.y > lowest + 0.01f) continue;
                    (corner.y < site.terrain.GetHeight(corner.XZ()) + 0.05f ? buried : hanging) += 1;
                }
                const Vector3 corner = tile.solid.vertices[part.front()].position;
                EXPECT_FALSE(buried > 0 && hanging > 0)
                    << row.sceneName << " " << row.variant << " at " << corner.x << ", " << corner.z;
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
