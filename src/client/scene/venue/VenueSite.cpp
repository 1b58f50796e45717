/*
 * Holds a landscape while its builders fill it: the terrain, the claimed ground, the random draws
 * and the model in tiles. A builder finds a place with IsFree or ClaimSpot and adds shapes through
 * Put, which can also lay a flat shadow on the ground, or through BuilderAt, which adds none.
 * Finish must come last, since it tints what has been built and moves the model out of the site.
 */
#include "client/scene/venue/VenueSite.h"

#include <algorithm>

#include "model/race/track/TrackPlan.h"

namespace undercut {
namespace {

// Metres.
constexpr float kTileSize = 900;
constexpr float kClaimMargin = 1100;
constexpr float kRoadClearance = 20;

/// The convex outline of some points, in at most four corners and without those that add less than `slack` to
/// its area. Thousands of trees cast one each, so every corner saved counts.
std::vector<Vector2> ShadowOutline(std::vector<Vector2> points, float slack) {
    constexpr size_t kMostCorners = 4;
    std::ranges::sort(points, [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    const auto area = [](Vector2 a, Vector2 b, Vector2 c) {
        return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    };
    std::vector<Vector2> hull;
    // The first pass over the sorted points makes one side of the hull, and the second, over the
    // same points reversed, makes the other. Each drops its last point, which begins the other
    // side.
    for (int half = 0; half < 2; ++half) {
        const size_t start = hull.size();
        for (Vector2 point : points) {
            while (hull.size() >= start + 2 && area(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    // Removes the corner with the smallest triangle until at most four are left and each adds at
    // least `slack`. With a slack of 12, a hull of four corners, one of them worth 5 square
    // metres, becomes a triangle; this loop never goes below three.
    while (hull.size() > 3) {
        const size_t count = hull.size();
        const auto addedBy = [&](size_t i) {
            return area(hull[(i + count - 1) % count], hull[i], hull[(i + 1) % count]);
        };
        size_t least = 0;
        for (size_t i = 1; i < count; ++i) {
            if (addedBy(i) < addedBy(least)) least = i;
        }
        if (count <= kMostCorners && addedBy(least) >= slack) break;
        hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(least));
    }
    return hull;
}

}  // namespace

// `terrain` reads `style`, and `claims` reads `terrain.bounds`, so the class must declare them in
// that order. Both seeds come from the venue alone, whatever the variant.
VenueSite::VenueSite(const TrackPlan& plan, int variant, Venue venue)
    : plan(plan),
      variant(variant),
      style(VenueStyle::Of(venue)),
      pitSide(plan.pitSide == TrackPlan::Side::Left ? 1.0f : -1.0f),
      terrain(plan, variant, style, static_cast<int>(venue) + 1),
      claims({terrain.bounds.x - kClaimMargin, terrain.bounds.y - kClaimMargin, terrain.bounds.width + 2 * kClaimMargin,
              terrain.bounds.height + 2 * kClaimMargin}),
      random(static_cast<std::uint32_t>(venue) + 1) {
    const float bearing = style.light.sunBearing + (pitSide > 0 ? 0.0f : 180.0f);
    // The extra half turn makes this the way the light travels, away from the sun.
    model.sunDirection = Quaternion::Euler(style.light.sunElevation, bearing + 180, 0) * Vector3::Forward;
}

VenueModel::Tile& VenueSite::TileAt(Vector2 point) {
    // Tiles grow with the distance, as the detail on them thins out.
    const auto indexOf = [](float offset) { return Math::RoundToInt(2.5f * std::asinh(offset / kTileSize / 2.5f)); };
    const Vector2 offset = point - terrain.bounds.Center();
    return model.tiles[{indexOf(offset.x), indexOf(offset.y)}];
}

MeshBuilder VenueSite::BuilderAt(Vector2 point) {
    return MeshBuilder(TileAt(point).solid);
}

void VenueSite::Put(Vector2 point, float yaw, float size, const Model& build, Shadow shadow) {
    VenueModel::Tile& tile = TileAt(point);
    // Marks where the new vertices begin, so that what the tile already held casts no second
    // shadow. An index stays valid when `build` makes the vertex list grow.
    const size_t first = tile.solid.vertices.size();
    const float height = terrain.GetHeight(point);
    build(MeshBuilder(tile.solid).At(AtHeight(point, height), yaw, size));
    if (shadow == Shadow::Cast) CastShadow(std::span(tile.solid.vertices).subspan(first), height, tile.shadows);
}

void VenueSite::CastShadow(std::span<const Mesh::Vertex> vertices, float groundHeight, Mesh& shadows) const {
    constexpr Color kShade{0.04f, 0.07f, 0.16f, 0.3f};
    constexpr float kLift = 1.15f;  // Just above the road.
    if (vertices.empty()) return;
    // The shift along the ground for each metre of height: with the sun at 45 degrees, a 20 m wall
    // throws 20 m of shadow. The light must point downwards, since a level sun would divide by
    // zero.
    const Vector2 slant = model.sunDirection.XZ() / -model.sunDirection.y;
    std::vector<Vector2> points;
    for (const Mesh::Vertex& vertex : vertices) {
        // Vertices below the ground, such as those of cellars, count as level with it; otherwise
        // they would stretch the shadow towards the sun.
        points.push_back(vertex.position.XZ() + slant * std::max(vertex.position.y - groundHeight, 0.0f));
    }
    std::vector<Vector3> draped;
    for (Vector2 corner : ShadowOutline(std::move(points), 12))
        draped.push_back(AtHeight(corner, terrain.GetHeight(corner) + kLift));
    MeshBuilder(shadows).Glowing().Floor(draped, kShade);
}

bool VenueSite::IsFree(Vector2 point, float radius) const {
    // The shore term refuses the water itself and keeps the whole radius 12 m away from it.
    return terrain.GetRoadDistance(point) > radius + kRoadClearance && claims.At(point) > radius &&
           terrain.GetShoreDistance(point) > radius + 12;
}

void VenueSite::Claim(Vector2 point, float radius) {
    claims.AddDisc(point, radius, radius < 10 ? 12 : 70);
}

Vector2 VenueSite::DrawPoint(float margin) {
    const Rect& area = terrain.bounds;
    const float x = Draw(area.x - margin, area.Max().x + margin);
    return {x, Draw(area.y - margin, area.Max().y + margin)};
}

std::optional<Vector2> VenueSite::ClaimSpot(float radius, FloatRange roadDistance,
                                            const std::function<bool(Vector2)>& suits) {
    constexpr int kTries = 1500;
    for (int i = 0; i < kTries; ++i) {
        const Vector2 point = DrawPoint(roadDistance.max);
        const float road = terrain.GetRoadDistance(point);
        if (road < roadDistance.min || road > roadDistance.max || !IsFree(point, radius) || (suits && !suits(point)))
            continue;
        const auto [lowest, highest] =
            std::minmax({terrain.GetHeight(point + Vector2(radius, 0)), terrain.GetHeight(point - Vector2(radius, 0)),
                         terrain.GetHeight(point + Vector2(0, radius)), terrain.GetHeight(point - Vector2(0, radius))});
        // Refuses ground that differs by more than 4 m between the four points on the rim. The
        // claim that follows is made before returning, so the caller need not make it.
        if (highest - lowest > 4) continue;
        Claim(point, radius);
        return point;
    }
    return std::nullopt;
}

VenueModel VenueSite::Finish() {
    if (!HasLampsLit()) return std::move(model);
    DistanceGrid lamps(
        {terrain.bounds.x - 200, terrain.bounds.y - 200, terrain.bounds.width + 400, terrain.bounds.height + 400});
    // Lights the layout being built and no other, whereas the terrain keeps its distance from the
    // roads of all layouts.
    for (Vector2 point : plan.GetOutline(variant)) lamps.AddDisc(point, 0, 20);
    for (float x = -150; x <= 150; x += 50) lamps.AddDisc({x, pitSide * 50}, 40, 20);
    lamps.Spread();
    for (auto& [place, tile] : model.tiles) {
        for (Mesh::Vertex& vertex : tile.solid.vertices) {
            if (vertex.normal == Vector3::Zero) continue;
            // Full at the road and gone from 125 m on. With a floodlight of 1, the glow at 62.5 m
            // is 0.5, which multiplies red by 1.625, green by 1.525 and blue by 1.2.
            const float glow = style.light.floodlight * Math::SmoothStep(1, 0, lamps.At(vertex.position.XZ()) / 125);
            // Warm enough to cancel the blue of the night.
            vertex.colour = {vertex.colour.r * (1 + 1.25f * glow), vertex.colour.g * (1 + 1.05f * glow),
                             vertex.colour.b * (1 + 0.4f * glow)};
        }
    }
    return std::move(model);
}

}  // namespace undercut
