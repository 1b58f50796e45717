/*
 * Puts boats on the sea and buildings on the land, either as a city grid round the circuit or as a
 * few hamlets. A plot must be free and pass HasFooting; it is then claimed, and BuildBuilding
 * fills it through the site's Put. Sizes, colours and choices come from the site's Draw, so
 * adding, dropping or reordering a draw can change what is built afterwards.
 */
#include <algorithm>

#include "client/scene/venue/VenueBuilder.h"

namespace undercut {
namespace {

constexpr float kCellarDepth = 4;    // Walls reach below the ground, which may slope.
constexpr float kPlotReach = 0.54f;  // How far a building's corners reach from its middle, as a share of its plot.
constexpr int kLitWindows[] = {0xffd884, 0xffe8b4, 0xffc468, 0xa8dcff};

/// Whether the walls of a building standing at a place, which reach `kCellarDepth` below the ground there, meet the
/// ground all round it within `reach`; on a steeper slope they would hang over the ground that falls away.
bool HasFooting(const Terrain& terrain, Vector2 place, float reach) {
    constexpr int kDirections = 12;
    const float cellar = terrain.GetHeight(place) - kCellarDepth;
    // Samples the ground every 30 degrees. Ground that rises does not count against a place, since
    // it merely covers more of the wall.
    for (int i = 0; i < kDirections; ++i) {
        const float angle = 2 * Math::Pi * static_cast<float>(i) / kDirections;
        if (terrain.GetHeight(place + Vector2(std::cos(angle), std::sin(angle)) * reach) < cellar) return false;
    }
    return true;
}

/// Bands of windows on all four walls; by night some are lit.
void BuildWindows(VenueSite& site, const MeshBuilder& builder, Vector3 size, int bands) {
    const Color lamp = site.DrawColour(kLitWindows);
    const float storey = size.y / static_cast<float>(bands);
    for (int wall = 0; wall < 4; ++wall) {
        const MeshBuilder face = builder.At({}, 90.0f * static_cast<float>(wall)).Glowing(site.HasLampsLit());
        // Odd walls lie along the other axis, so width and depth swap. Windows stop at least 2 m
        // short of the corners and stand 0.3 m in front of the wall.
        const float half = (wall % 2 == 0 ? size.x : size.z) / 2 - 2, z = -(wall % 2 == 0 ? size.z : size.x) / 2 - 0.3f;
        for (int band = 0; band < bands; ++band) {
            // At night about three bands in ten stay dark. By day the condition ends before the
            // draw, so none is used up.
            if (site.HasLampsLit() && site.Draw(0, 1) < 0.3f) continue;
            // A tower of 60 m with 4 bands has storeys of 15 m, so its lowest windows run from
            // 6.75 m to 9.35 m, held to a height of 2.6 m.
            const float sill = storey * (static_cast<float>(band) + 0.45f),
                        lintel = sill + std::min(storey * 0.3f, 2.6f);
            const float left = -half * site.Draw(0.3f, 1), right = half * site.Draw(0.3f, 1);
            face.Quad({left, sill, z}, {left, lintel, z}, {right, lintel, z}, {right, sill, z},
                      site.HasLampsLit() ? lamp : Color::FromRgb(0x46566c));
        }
    }
}

/// `tallest` keeps buildings near the road low enough to see over. Its corners lie within `plot * kPlotReach`.
void BuildBuilding(VenueSite& site, const MeshBuilder& builder, float plot, float tallest) {
    const VenueStyle::Town& town = site.style.town;
    const Color walls = site.DrawColour(town.walls), roof = Shaded(Color::FromRgb(town.roof), site.Draw(0.85f, 1.1f));
    const bool tower = town.kind == TownKind::Towers;
    // The largest shares put a corner hypot(0.39, 0.36) = 0.53 plots from the middle, just within
    // kPlotReach. Raising either limit means raising that constant too.
    const float width = plot * site.Draw(0.55f, 0.78f), depth = plot * site.Draw(0.42f, 0.72f);
    // Squaring the draw makes tall towers rare: with `tallest` at 100, a draw of 0.5 gives 35.5 m.
    // Other kinds ignore `tallest` and stand 10 to 21 m high on a plot of 50.
    const float height =
        tower ? Math::Lerp(14, tallest, Math::Square(site.Draw(0.2f, 1))) : plot * site.Draw(0.2f, 0.42f);
    builder.Box({0, -kCellarDepth, 0}, {width, height + kCellarDepth, depth}, walls, roof);
    if (town.kind == TownKind::Village)
        return builder.Roof({0, height, 0}, {width + 1.5f, depth * 0.42f, depth + 2}, roof);

    // At least one band must remain, because BuildWindows divides by their number.
    BuildWindows(site, builder, {width, height, depth}, tower ? Math::Clamp(Math::RoundToInt(height / 15), 1, 6) : 2);
    // One draw settles what stands on the roof. In a city without towers, about a tenth of the
    // buildings get a dome and a third a smaller box; elsewhere 45 in 100 get the box.
    const float extra = site.Draw(0, 1);
    if (!tower && town.surroundsCircuit && extra < 0.1f) {
        builder.Lathe({0, height, 0}, {{depth * 0.4f, 0}, {depth * 0.3f, depth * 0.27f}, {0, depth * 0.42f}}, 7,
                      Color::FromRgb(0x48b4b0));
    } else if (extra < 0.45f) {
        builder.Box({width * 0.14f, height, 0}, {width * 0.45f, 3 + height * 0.1f, depth * 0.55f}, walls, roof);
    }
}

/// Blocks on a street grid all round the circuit, with parks where the woods would be.
void BuildCity(VenueSite& site) {
    constexpr float kBlock = 58, kReach = 620;
    const Rect& area = site.terrain.bounds;
    for (float x = area.x - kReach; x < area.Max().x + kReach; x += kBlock) {
        for (float z = area.y - kReach; z < area.Max().y + kReach; z += kBlock) {
            const Vector2 place{x, z};
            const float road = site.terrain.GetRoadDistance(place);
            // The drawn limit lies between 372 and 620 m, which frays the outer edge of the city.
            // HasFooting comes last because it looks up as many as thirteen heights.
            if (road > site.Draw(0.6f, 1) * kReach || !site.IsFree(place, 20) ||
                site.terrain.GetWoodland(place) > 0.9f || !HasFooting(site.terrain, place, (kBlock - 8) * kPlotReach))
                continue;
            site.Claim(place, 21);
            const float ground = site.terrain.GetHeight(place);
            // The slabs lie at a fixed level just above kGroundLevel, so higher ground would bury
            // them. The upper one is 10 m narrower than the block, which leaves streets 10 m wide
            // between neighbours.
            if (ground < 0) {
                const MeshBuilder paving = site.BuilderAt(place).At(AtHeight(place, Terrain::kGroundLevel));
                paving.Slab({0, 0.1f, 0}, {kBlock, kBlock}, Color::FromRgb(0x585c68));
                paving.Slab({0, 0.3f, 0}, {kBlock - 10, kBlock - 10},
                            Shaded(Color::FromRgb(site.style.ground.verge), 0.78f));
            }
            const bool beforeTheCameras = z * site.pitSide < 0;
            // At 200 m from the road a tower may reach 120 m on the pit side, but 50 m on the
            // other.
            const float tallest = std::min(road * (beforeTheCameras ? 0.25f : 0.6f), 170.0f);
            site.Put(place, 0, 1,
                     [&](const MeshBuilder& builder) { BuildBuilding(site, builder, kBlock - 8, tallest); });
        }
    }
}

void BuildHamlet(VenueSite& site, Vector2 middle) {
    const float plot = site.style.town.kind == TownKind::Towers ? 44 : 27;
    const float yaw = site.Draw(0, 90);
    for (float row = -2; row <= 2; ++row) {
        for (float column = -3; column <= 3; ++column) {
            const Vector2 place = middle + (Quaternion::Euler(0, yaw, 0) * Vector3(column, 0, row * 1.1f)).XZ() * plot;
            // Thins the hamlet outwards: plots up to one step from the middle are never refused by
            // this draw, while a corner plot, 3.6 steps away, passes about one time in seven.
            if (site.Draw(1.2f, 4) < std::hypot(column, row) || !site.IsFree(place, plot * 0.3f) ||
                !HasFooting(site.terrain, place, plot * kPlotReach))
                continue;
            site.Claim(place, plot * 0.42f);
            const float turn = site.Draw(0, 1) < 0.3f ? 90.0f : 0.0f;
            const float tallest = site.terrain.GetRoadDistance(place) * 0.55f;
            site.Put(place, yaw + turn, 1,
                     [&](const MeshBuilder& builder) { BuildBuilding(site, builder, plot, tallest); });
        }
    }
}

void BuildBoats(VenueSite& site) {
    constexpr Color kHull = Color::FromRgb(0xf8f8f4);
    for (int i = 0; i < 700; ++i) {
        const Vector2 place = site.DrawPoint(400);
        const float shore = site.terrain.GetShoreDistance(place);
        // Boats lie between 32 and 240 m from the shore. IsFree cannot be asked here, as it
        // refuses water.
        if (shore > -32 || shore < -240 || site.Draw(0, 1) < 0.55f) continue;
        const bool sailing = site.Draw(0, 1) < 0.6f && !site.HasLampsLit();
        const float yaw = site.Draw(0, 360);
        site.Put(place, yaw, site.Draw(0.8f, 1.5f), [&](const MeshBuilder& builder) {
            builder.Floor({{-7, 1.5f, -2.2f}, {3, 1.5f, -2.4f}, {9, 1.5f, 0}, {3, 1.5f, 2.4f}, {-7, 1.5f, 2.2f}},
                          kHull);
            if (!sailing)
                return builder.Glowing(site.HasLampsLit())
                    .Box({-1, 1.5f, 0}, {7, 2.2f, 3}, Color::FromRgb(0xe8d8a8), kHull);
            builder.Triangle({-6, 3, 1.5f}, {2, 17, 0}, {2, 3, 0}, kHull);
            // The same sail with the opposite winding, so that it has a face on either side.
            builder.Triangle({2, 3, 0}, {2, 17, 0}, {-6, 3, 1.5f}, kHull);
        });
    }
}

}  // namespace

void BuildTown(VenueSite& site) {
    constexpr int kHamlets = 4;
    if (site.style.water.seaBearing) BuildBoats(site);
    if (site.style.town.surroundsCircuit) return BuildCity(site);
    for (int i = 0; i < kHamlets; ++i) {
        // ClaimSpot may find no place, and then there is one hamlet fewer.
        if (const std::optional<Vector2> middle = site.ClaimSpot(12, {170, 380})) BuildHamlet(site, *middle);
    }
}

}  // namespace undercut
