/*
 * Finds a spot for the landmarks a venue's style names and builds them from boxes, beams and
 * lathed profiles. BuildLandmarks hands them one by one to PutLandmark, which claims ground on the
 * pits' side and passes a Build function to the site's Put; a landmark that finds no spot is left
 * out. The big wheel and the wind turbines come in two parts: a fixed stand made through Put, and
 * a rotor in the site's model with a mesh of its own. Spots are claimed as they are found, so
 * landmarks earlier in the list choose first.
 */
#include "client/scene/venue/VenueBuilder.h"

namespace undercut {
namespace {

constexpr Color kWhitewash = Color::FromRgb(0xf4f2ec);
constexpr Color kStone = Color::FromRgb(0xbdb5a4);
constexpr Color kSlate = Color::FromRgb(0x47526a);
constexpr Color kVermilion = Color::FromRgb(0xc8402e);
constexpr Color kGilt = Color::FromRgb(0xeab838);
constexpr float kFooting = -4;  // Walls reach below the ground, which may slope a little.

void BuildCastle(const MeshBuilder& builder) {
    builder.Box({0, kFooting, 0}, {44, 16, 36}, kStone, Shaded(kStone, 0.8f));
    builder.Box({2, 12, 3}, {24, 16, 15}, kStone);
    builder.Roof({2, 28, 3}, {25, 10, 16}, kSlate);
    for (const Vector2 corner :
         {Vector2(-22, -18), Vector2(22, -18), Vector2(22, 18), Vector2(-22, 18), Vector2(-11, 3)}) {
        // Only the fifth point, the tall inner tower, has a y of 3, as the corners lie at 18
        // either side. If that point moves, this test has to follow.
        const float height = corner.y == 3 ? 44.0f : 22.0f;
        builder.Lathe(AtHeight(corner, 0), {{6, kFooting}, {5.5f, height}}, 7, kStone);
        builder.Lathe(AtHeight(corner, height), {{7, 0}, {0, 13}}, 7, kSlate);
    }
}

void BuildPagoda(const MeshBuilder& builder) {
    builder.Lathe({}, {{26, kFooting}, {24, 3}, {0, 3}}, 4, kStone);
    for (float storey = 0; storey < 5; ++storey) {
        const float radius = 13 - 1.6f * storey;
        const Vector3 floor{0, 3 + 11 * storey, 0};
        builder.Lathe(floor, {{radius, 0}, {radius, 7}}, 4, kVermilion);
        // A roof ends 12 above its floor, which is 1 above the next floor, and its top lies just
        // inside the next storey's walls, so no gap shows: the lowest closes to 13 - 2 = 11 within
        // walls of 11.4. The last one runs to a point at 47 + 12 = 59, around the foot of the gilt
        // tip.
        builder.Lathe(floor, {{radius + 8, 7.5f}, {radius + 2, 8.5f}, {storey < 4 ? radius - 2 : 0, 12}}, 4, kSlate);
    }
    builder.Lathe({0, 58, 0}, {{1.2f, 0}, {0, 14}}, 4, kGilt);
}

void BuildLighthouse(const MeshBuilder& builder) {
    for (float band = 0; band < 5; ++band) {
        const Color colour = static_cast<int>(band) % 2 == 0 ? kWhitewash : kVermilion;
        // A band starts with the radius the one below ends on, which keeps the taper unbroken: 7.5
        // to 6.9, then 6.9 to 6.3. The fifth ends at 9 * 4 - 2 + 9 = 43, the height on which all
        // the parts above are based.
        builder.Lathe({0, 9 * band - 2, 0}, {{7.5f - 0.6f * band, 0}, {6.9f - 0.6f * band, 9}}, 8, colour);
    }
    builder.Lathe({0, 43, 0}, {{6.5f, 0}, {6.5f, 1}, {0, 1}}, 8, kSlate);
    builder.Glowing().Lathe({0, 44, 0}, {{3.5f, 0}, {3.5f, 5}}, 8, Color::FromRgb(0xffeca0));
    builder.Lathe({0, 49, 0}, {{4.8f, 0}, {0, 5}}, 8, kVermilion);
    builder.Box({12, kFooting, 0}, {14, 10, 10}, kWhitewash);
    builder.Roof({12, 6, 0}, {15, 4, 11}, kVermilion);
}

void BuildHangars(const MeshBuilder& builder) {
    // Each is a cylinder of radius 14 laid on its side with its axis at ground level, so only the
    // upper half shows, as an arched roof. The zero radii in the profile close its ends. Centres
    // 34 apart leave a gap of 6.
    for (const float x : {-17.0f, 17.0f}) {
        builder.At({x, 0, 10})
            .Rotated(Quaternion::Euler(90, 0, 0))
            .Lathe({}, {{0, -17}, {14, -17}, {14, 17}, {0, 17}}, 10, Color::FromRgb(0x8c9890));
    }
    const MeshBuilder aeroplane = builder.At({0, 2, -24}, 25);
    aeroplane.Box({}, {3, 3, 20}, kWhitewash);
    aeroplane.Box({0, 2.5f, -3}, {26, 0.8f, 4.5f}, kGilt);
    aeroplane.Box({0, 2.5f, 9}, {10, 0.8f, 3}, kGilt);
}

void BuildBellTower(const MeshBuilder& builder, const VenueStyle::Town& town) {
    // The town needs at least one wall colour, or front() has nothing to return.
    const Color walls = Color::FromRgb(town.walls.front()), roof = Color::FromRgb(town.roof);
    builder.Box({6, kFooting, 0}, {34, 18, 17}, walls);
    builder.Roof({6, 14, 0}, {35, 8, 19}, roof);
    builder.Box({-16, kFooting, 0}, {10, 40, 10}, walls);
    builder.Box({-16, 36, 0}, {8, 6, 8}, kSlate);
    // The eighth of a turn sets the sides of the four-sided roof parallel to the tower's walls.
    builder.At({-16, 42, 0}, 45).Lathe({}, {{8, 0}, {0, 15}}, 4, roof);
}

void BuildDomedChurch(const MeshBuilder& builder) {
    builder.Box({0, kFooting, 0}, {32, 24, 32}, kWhitewash, Color::FromRgb(0x3c8c74));
    for (const Vector2 place :
         {Vector2(0, 0), Vector2(-11, -11), Vector2(11, -11), Vector2(11, 11), Vector2(-11, 11)}) {
        const bool central = place == Vector2::Zero;
        // Stands on top of the walls, at -4 + 24 = 20. The scale enlarges drum and dome together,
        // so the central dome peaks at 20 + 22 * 1.7 = 57.4 and the others at 42.
        const MeshBuilder drum = builder.At(AtHeight(place, 20), 0, central ? 1.7f : 1);
        drum.Lathe({}, {{3.2f, 0}, {3.2f, 8}}, 7, kWhitewash);
        drum.Lathe({0, 8, 0}, {{3.2f, 0}, {5, 3}, {3.8f, 6}, {1, 9}, {0, 14}}, 7,
                   central ? kGilt : Color::FromRgb(0x3468c0));
    }
}

void BuildWaterTower(const MeshBuilder& builder, Color colour) {
    for (const Vector2 leg : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        builder.Beam(AtHeight(leg * 8, kFooting), AtHeight(leg * 5, 28), 1.2f, kSlate);
    }
    // The legs end at 28, about 7.1 from the axis, where the sloping underside has risen to 28.1,
    // so they meet the tank without poking through.
    builder.Lathe({0, 26, 0}, {{0, 0}, {10, 3}, {10, 13}}, 9, kWhitewash);
    builder.Lathe({0, 39, 0}, {{11, 0}, {0, 6}}, 9, colour);
}

void BuildSpire(const MeshBuilder& builder, Color accent) {
    builder.Lathe({}, {{24, kFooting}, {22, 7}, {9, 9}, {4.5f, 70}, {4, 120}}, 8, kWhitewash);
    // The shaft runs on to 120 inside this part, which is open at 128 until the slightly wider cap
    // covers it.
    builder.Glowing().Lathe({0, 116, 0}, {{4, 0}, {15, 7}, {15, 12}}, 10, Color::Lerp(accent, Color::White, 0.35f));
    builder.Lathe({0, 128, 0}, {{16, 0}, {3, 7}, {0, 55}}, 10, kWhitewash);
}

void PutBigWheel(VenueSite& site, Vector2 place) {
    constexpr int kCabins = 14;
    constexpr float kRadius = 42, kHub = 50;
    site.Put(place, 0, 1, [&](const MeshBuilder& builder) {
        builder.Box({0, kFooting, 0}, {56, 6, 22}, kStone);
        for (const Vector2 foot : {Vector2(-22, -7), Vector2(22, -7), Vector2(22, 7), Vector2(-22, 7)}) {
            builder.Beam(AtHeight(foot, 0), {0, kHub, foot.y / 3}, 2, kWhitewash);
        }
    });
    // The rotor does not go through Put, so the ground's height is added here. Its mesh is built
    // about the hub, the point it turns round. The stand has neither yaw nor scale, which keeps
    // the two in line.
    VenueModel::Rotor& wheel = site.model.rotors.emplace_back(
        VenueModel::Rotor{{}, AtHeight(place, site.terrain.GetHeight(place) + kHub), Vector3::Forward, 4});
    const MeshBuilder builder = MeshBuilder(wheel.mesh).Glowing(site.HasLampsLit());
    const auto rim = [](float index) {
        return Quaternion::Euler(0, 0, 360 * index / kCabins) * Vector3::Right * kRadius;
    };
    // rim(14) is a full turn and falls back on rim(0), so the last beam closes the ring. The hue
    // stops at 13/14, short of repeating the first cabin's red.
    for (float i = 0; i < kCabins; ++i) {
        builder.Beam({}, rim(i), 0.7f, kWhitewash);
        builder.Beam(rim(i), rim(i + 1), 1.4f, kWhitewash);
        builder.Lathe(rim(i), {{0, -4}, {4, 0}, {0, 4}}, 5, Color::FromHsv(i / kCabins, 0.7f, 1));
    }
}

void PutWindTurbine(VenueSite& site, Vector2 place) {
    constexpr float kHub = 66;
    site.Put(place, 0, 1, [&](const MeshBuilder& builder) {
        builder.Lathe({}, {{2.6f, kFooting}, {1.3f, kHub}}, 5, kWhitewash);
        builder.Box({0, kHub - 1.5f, 0}, {3, 3, 7}, kWhitewash);
    });
    // Brings the rotor 4 from the tower's axis towards the road, just clear of the housing, which
    // reaches 3.5.
    const Vector3 hub = AtHeight(place, site.terrain.GetHeight(place) + kHub) - Vector3::Forward * (4 * site.pitSide);
    VenueModel::Rotor& rotor =
        site.model.rotors.emplace_back(VenueModel::Rotor{{}, hub, Vector3::Forward, site.Draw(40, 55)});
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        MeshBuilder(rotor.mesh)
            .Rotated(Quaternion::Euler(0, 0, angle))
            .Lathe({}, {{0.8f, 0}, {2.2f, 7}, {0, 33}}, 3, kWhitewash);
    }
}

void PutWindFarm(VenueSite& site) {
    const std::optional<Vector2> middle =
        site.ClaimSpot(10, {220, 420}, [&](Vector2 point) { return point.y * site.pitSide > 200; });
    if (!middle) return;
    PutWindTurbine(site, *middle);
    // The others stand in a row about 109 apart, and one without enough free ground is skipped, so
    // a farm has from one to five turbines. Only the middle one is tested for its side of the
    // road.
    for (const float step : {-2.0f, -1.0f, 1.0f, 2.0f}) {
        const Vector2 place = *middle + Vector2(105, 30) * step;
        if (!site.IsFree(place, 40)) continue;
        site.Claim(place, 10);
        PutWindTurbine(site, place);
    }
}

void PutLandmark(VenueSite& site, Landmark landmark) {
    if (landmark == Landmark::WindFarm) return PutWindFarm(site);

    // Beyond the pits as seen from the main grandstand, where the cameras look.
    const auto suits = [&](Vector2 point) {
        const bool byTheWater = site.terrain.GetShoreDistance(point) < 55;
        // pitSide carries the sign of the pits' side, so one test serves both: with -1, a point at
        // y = -150 gives 150 and passes.
        return point.y * site.pitSide > 100 && (landmark != Landmark::Lighthouse || byTheWater);
    };
    const std::optional<Vector2> place = site.ClaimSpot(landmark == Landmark::Lighthouse ? 18 : 42, {75, 240}, suits);
    if (!place) return;
    if (landmark == Landmark::BigWheel) return PutBigWheel(site, *place);

    const Color accent = Color::FromRgb(site.style.accent);
    site.Put(*place, site.Draw(-40, 40), 1.2f, [&](const MeshBuilder& builder) {
        // The last two cases have already returned above. They are listed, with no default, so
        // that the compiler can warn when a new landmark is not handled.
        switch (landmark) {
            case Landmark::Castle: return BuildCastle(builder);
            case Landmark::Pagoda: return BuildPagoda(builder);
            case Landmark::Lighthouse: return BuildLighthouse(builder);
            case Landmark::Hangars: return BuildHangars(builder);
            case Landmark::BellTower: return BuildBellTower(builder, site.style.town);
            case Landmark::DomedChurch: return BuildDomedChurch(builder);
            case Landmark::WaterTower: return BuildWaterTower(builder, accent);
            case Landmark::Spire: return BuildSpire(builder, accent);
            case Landmark::WindFarm:
            case Landmark::BigWheel: return;
        }
    });
}

}  // namespace

void BuildLandmarks(VenueSite& site) {
    for (const Landmark landmark : site.style.landmarks) PutLandmark(site, landmark);
}

}  // namespace undercut
