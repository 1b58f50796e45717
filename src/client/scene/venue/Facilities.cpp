/*
 * Puts up a circuit's buildings: the pits, grandstands, hoardings and gantries, car parks and
 * camps, and the floodlights if the lamps are lit. The shapes are modelled round their own origin,
 * and the site or a builder moves and turns them into place. Grandstands and visitor grounds ask
 * the site for free ground and claim what they take, so whatever is built earlier wins the space.
 * Team quarters and the airship stand apart from this: they go wherever the builder they are given
 * puts them.
 */
#include "client/scene/venue/Facilities.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "client/scene/venue/RoadStation.h"
#include "client/scene/venue/VenueBuilder.h"
#include "model/race/track/TrackLayouts.h"

namespace undercut {
namespace {

constexpr Color kPanelWhite = Color::FromRgb(0xeef0f2);
constexpr Color kConcrete = Color::FromRgb(0xb4b8c0);
constexpr Color kSteel = Color::FromRgb(0x4a5060);
constexpr Color kGlazing = Color::FromRgb(0x35608c);
constexpr Color kLampLight = Color::FromRgb(0xfff4d0);
// Also the palette of the hoardings, bridges, tents and parked cars, so a change here recolours
// those too.
constexpr int kCrowdColours[] = {0xe03c34, 0xf4c020, 0x2c74dc, 0xf2f2f2, 0x28a86c,
                                 0xf07c28, 0x303848, 0xe070b0, 0xe8c8a8, 0x303848};

// Metres from the middle of the pit lane.
constexpr float kGarageFront = 14;
constexpr float kGarageDepth = 20;
constexpr float kGarageHeight = 9;

constexpr float kGantryReach = RoadStation::kHalfWidth + 5;  // From the middle of the road to a gantry's legs.

/// It faces +z, with its front row at the origin.
void BuildGrandstand(VenueSite& site, const MeshBuilder& builder, float length) {
    // Shallow and only just roofed, so that the crowd shows from behind too.
    constexpr int kRows = 7;
    // Seven rows make the stand 25.2 m deep and 9.7 m high at the back.
    constexpr float kSeat = 3.2f, kTread = 3.6f, kRise = 1.1f, kDepth = kRows * kTread, kTop = kRows * kRise + 2;
    const auto slope = [](float x, float row) { return Vector3(x, 2 + row * kRise, -row * kTread); };
    const float half = length / 2;
    // Six rows hold the crowd. The back wall fills the depth of the seventh, from z = -21.6 to
    // -25.2.
    for (float row = 0; row < kRows - 1; ++row) {
        for (float x = -half; x < half; x += kSeat) {
            // Trims the last patch to the stand's end: at a length of 108 it is 2.4 m wide and not
            // 3.2.
            const float end = std::min(x + kSeat, half);
            builder.Floor({slope(x, row), slope(end, row), slope(end, row + 1), slope(x, row + 1)},
                          Color::Lerp(site.DrawColour(kCrowdColours), kSteel, 0.15f));
        }
    }
    builder.Box({0, 0, 0.5f}, {length, 2.4f, 1}, Color::FromRgb(site.style.accent));
    builder.Box({0, 0, -kDepth + kTread / 2}, {length, kTop, kTread}, kConcrete);
    // The side walls list their corners in opposite orders, so that both face outwards.
    builder.Triangle({half, 0, 0}, {half, 0, -kDepth}, slope(half, kRows), kConcrete);
    builder.Triangle({-half, 0, 0}, slope(-half, kRows), {-half, 0, -kDepth}, kConcrete);
    // Whole bays of about 16 m: a length of 108 gives 7 of 15.4 m, and 70 gives 4 of 17.5 m.
    const float bay = length / std::round(length / 16);
    for (float x = -half + bay / 2; x < half; x += bay) {
        builder.At({x, kTop, -kDepth + 1.5f}, 90).Roof({}, {6, 2, bay}, kPanelWhite);
    }
}

/// Leaves the stand out when any part of it would be in the way.
void PutGrandstand(VenueSite& site, Vector2 front, Vector2 facing, float length) {
    std::vector<Vector2> footing;
    // Test points 12 m apart, 13 m behind the front and so about halfway back. A 70 m stand has
    // six, from -27 to 33.
    for (float x = -length / 2 + 8; x < length / 2; x += 12)
        footing.push_back(front + Vector2(facing.y, -facing.x) * x - facing * 13);
    // All points are tested before the first is claimed; otherwise the stand's own claims could
    // block it, and a refused stand would leave claims behind.
    if (!std::ranges::all_of(footing, [&](Vector2 point) { return site.IsFree(point, 9); })) return;
    for (Vector2 point : footing) site.Claim(point, 14);
    site.Put(front, YawOf(facing), 1, [&](const MeshBuilder& builder) { BuildGrandstand(site, builder, length); });
}

void BuildGrandstands(VenueSite& site) {
    // Four stands across the road from the pits and facing them, with gaps of 22 m: their middles
    // are 130 m apart and each is 108 m long.
    for (const float x : {-195.0f, -65.0f, 65.0f, 195.0f})
        PutGrandstand(site, {x, site.pitSide * -22}, {0, site.pitSide}, 108);
    for (const LapBend& bend : LapBend::ListOf(site.plan, site.variant)) {
        // Only a bend of at most 100 m radius after a straight of at least 230 m gets a stand.
        if (bend.radius > 100 || bend.start - bend.straightStart < 230) continue;
        const RoadStation approach = RoadStation::At(site.plan, site.variant, bend.start - 75);
        // On the outside of the coming bend, 30 m from the middle of the road, looking at the
        // point 75 m before the bend.
        const Vector2 front = approach.ToTheLeft(bend.inside * -30);
        PutGrandstand(site, front, (approach.position - front).Normalized(), 70);
    }
}

void BuildControlTower(const MeshBuilder& builder, Color accent, bool lit) {
    builder.Box({}, {20, 20, 20}, kPanelWhite);
    builder.Glowing(lit).Lathe({0, 20, 0}, {{11, 0}, {15, 8}}, 8, lit ? kLampLight : kGlazing);
    builder.Lathe({0, 28, 0}, {{16, 0}, {16, 1.5f}, {0, 4}}, 8, accent);
    builder.Beam({0, 31, 0}, {0, 44, 0}, 0.8f, kSteel);
}

void BuildPits(VenueSite& site) {
    constexpr float kRowLength = TrackLayouts::GarageCount * TeamGarage::Width;
    constexpr float kLane = TrackLayouts::PitLaneOffset;
    const Color accent = Color::FromRgb(site.style.accent);
    // The parts are modelled with the pits towards +z and turned right round when they lie on the
    // other side. Positions given to `Put` are not turned, hence the `pitSide` in their z.
    const float yaw = site.pitSide > 0 ? 0.0f : 180.0f;
    const MeshBuilder pits = site.BuilderAt({}).At({0, Terrain::kGroundLevel, 0}, yaw);
    // Twelve slabs, centred from -165 to 165, join into one surface from -180 to 180.
    for (float x = -165; x < 180; x += 30) pits.Slab({x, 0.55f, 68}, {30, 108}, Color::FromRgb(0x90949e));
    pits.Box({0, 0, 14}, {2 * TrackLayouts::PitLaneReach, 2.2f, 1.4f}, kPanelWhite);

    // The middle lies half a depth behind the front, which puts the front 14 m from the lane's
    // middle, where `BuildTeamQuarters` expects it.
    site.Put({0, site.pitSide * (kLane + kGarageFront + kGarageDepth / 2)}, yaw, 1, [&](const MeshBuilder& builder) {
        builder.Box({}, {kRowLength, kGarageHeight, kGarageDepth}, kConcrete, kPanelWhite);
        builder.Glowing(site.HasLampsLit())
            .Box({0, kGarageHeight, 5}, {kRowLength - 8, 4, 9}, site.HasLampsLit() ? kLampLight : kGlazing);
        builder.Box({0, kGarageHeight + 4, 5}, {kRowLength - 4, 0.8f, 11}, kPanelWhite);
    });
    site.Put({kRowLength / 2 + 24, site.pitSide * 52}, yaw, 1,
             [&](const MeshBuilder& builder) { BuildControlTower(builder, accent, site.HasLampsLit()); });
    site.Put({-kRowLength / 2 - 25, site.pitSide * 56}, yaw, 1, [&](const MeshBuilder& builder) {
        builder.Box({}, {30, 8, 30}, kPanelWhite, kSteel);
        // Disc and letter lie above the roof's 8 m in layers 0.2 m apart, so that no two flat
        // faces share a height. The letter's crossbar ends at 2.5, just where its uprights begin,
        // for the same reason.
        builder.Disc({0, 8.2f, 0}, 11, 12, accent);
        for (const float x : {-3.5f, 3.5f}) builder.Slab({x, 8.4f, 0}, {2, 11}, kPanelWhite);
        builder.Slab({0, 8.4f, 0}, {5, 2}, kPanelWhite);
    });
    for (float x = -156; x < 170; x += 26) {
        site.Put({x, site.pitSide * 109}, 45, 1, [&](const MeshBuilder& builder) {
            builder.Lathe({}, {{10, 0}, {10, 4}, {0, 10}}, 4, site.Draw(0, 1) < 0.3f ? accent : kPanelWhite);
        });
    }
    // Overlapping claims keep the ground behind the garages. They only hold off what is built
    // later, so the pits have to come first.
    for (float x = -170; x <= 170; x += 20) site.Claim({x, site.pitSide * 105}, 24);
}

void PutGantry(VenueSite& site, float distance, Color colour) {
    constexpr float kClearance = 11;
    const RoadStation station = RoadStation::At(site.plan, site.variant, distance);
    site.Put(station.position, YawOf(station.forward), 1, [&](const MeshBuilder& builder) {
        for (const float x : {-kGantryReach, kGantryReach}) builder.Box({x, 0, 0}, {2, kClearance, 2.5f}, kSteel);
        // The 2 m added to the span bring the beam flush with the outer faces of the legs.
        builder.Box({0, kClearance, 0}, {2 * kGantryReach + 2, 3.6f, 3}, colour, kPanelWhite);
    });
}

/// Whether neither leg of a gantry there would stand on another layout's road, where one forks off.
bool HasRoomForGantry(const VenueSite& site, float distance) {
    constexpr float kLegClearance =
        10;  // Metres to the middle of the nearest road: half a spare road's width, and more.
    const RoadStation station = RoadStation::At(site.plan, site.variant, distance);
    // Both legs are checked, because a road that forks off may pass on either side.
    return std::ranges::all_of(std::array{-kGantryReach, kGantryReach}, [&](float side) {
        return site.terrain.GetRoadDistance(station.ToTheLeft(side)) > kLegClearance;
    });
}

/// Hoardings along the straights, and a bridge over each long one that has room for its legs.
void DressStraights(VenueSite& site) {
    constexpr float kBoard = 24;
    PutGantry(site, 8, kSteel);
    for (const LapBend& bend : LapBend::ListOf(site.plan, site.variant)) {
        // A straight that begins at or before 0 runs over distance 0, close to the gantry just
        // built, and gets no bridge.
        if (bend.straightStart > 0 && bend.start - bend.straightStart > 380) {
            const float middle = (bend.straightStart + bend.start) / 2;
            // Drawn before the test for room, so a bridge left out does not change the number of
            // draws.
            const Color colour = site.DrawColour(kCrowdColours);
            if (HasRoomForGantry(site, middle)) PutGantry(site, middle, colour);
        }
        const Color sponsor = site.DrawColour(kCrowdColours);
        bool plain = false;
        // A straight needs more than 130 m for its first board. The colour alternates in the
        // loop's own step, so a skipped place still counts and the pattern stays tied to the
        // distance. The boards are as long as the step, so neighbours join.
        for (float distance = bend.straightStart + 80; distance < bend.start - 50; distance += kBoard, plain = !plain) {
            const RoadStation station = RoadStation::At(site.plan, site.variant, distance);
            const Vector2 place = station.ToTheLeft(bend.inside * 20);
            // The place is 20 m from its own road's middle, so a reading under 17 means that some
            // stretch of road comes closer. The pit straight stays clear as well.
            if (site.terrain.GetRoadDistance(place) < 17 || std::abs(distance) < TrackPlan::PitStraightReach) continue;
            site.BuilderAt(place)
                .At(AtHeight(place, Terrain::kGroundLevel), YawOf(station.forward))
                .Box({}, {0.9f, 3.2f, kBoard}, plain ? kPanelWhite : sponsor);
        }
    }
}

void BuildFloodlights(VenueSite& site) {
    for (const Vector2 place : FindFloodlightPlaces(site)) {
        const MeshBuilder mast = site.BuilderAt(place).At(AtHeight(place, Terrain::kGroundLevel));
        mast.Lathe({}, {{0.9f, 0}, {0, 24}}, 3, kConcrete);
        mast.Glowing().Lathe({0, 19, 0}, {{0, 0}, {2.4f, 1.6f}, {0, 3.2f}}, 4, kLampLight);
    }
}

void BuildCarPark(VenueSite& site, const MeshBuilder& builder) {
    builder.Slab({0, 0.5f, 0}, {84, 52}, Color::FromRgb(0x7c808a));
    for (const float z : {-19.0f, -4.0f, 4.0f, 19.0f}) {
        // Fifteen places in each of four rows, of which about 48 of the 60 are filled.
        for (float x = -37; x < 40; x += 5.3f) {
            if (site.Draw(0, 1) < 0.8f) builder.Slab({x, 1.8f, z}, {3.3f, 6.4f}, site.DrawColour(kCrowdColours));
        }
    }
}

void BuildVisitorGrounds(VenueSite& site) {
    for (const float x : {-150.0f, -58.0f, 110.0f}) {
        const Vector2 place{x, site.pitSide * -88};
        // Tested just before building, so a park gives way to whatever has already claimed the
        // ground.
        if (!site.IsFree(place, 28)) continue;
        BuildCarPark(site, site.BuilderAt(place).At(AtHeight(place, Terrain::kGroundLevel)));
        // Two discs side by side follow the long shape, 84 by 52 m, better than one would.
        for (const float along : {-22.0f, 22.0f}) site.Claim(place + Vector2(along, 0), 32);
    }
    // No camps where the town surrounds the circuit.
    for (int camp = 0; camp < 3 && !site.style.town.surroundsCircuit; ++camp) {
        const std::optional<Vector2> middle = site.ClaimSpot(38, {62, 100});
        // If no spot was found, `middle` is empty and this camp gets no tents.
        for (int tent = 0; middle && tent < 16; ++tent) {
            // A sunflower's spiral keeps the tents apart.
            const float turn = 2.4f * static_cast<float>(tent), reach = 9 * std::sqrt(static_cast<float>(tent));
            // The distance grows with the root of the tent's number, which keeps the density even:
            // tent 0 stands in the middle, tent 4 at 18 m and tent 15 at 34.9 m, within the 38
            // claimed.
            site.Put(*middle + Vector2(std::cos(turn), std::sin(turn)) * reach, site.Draw(0, 180), 1,
                     [&](const MeshBuilder& builder) {
                         builder.Roof({}, {7, 4, 6}, site.DrawColour(kCrowdColours));
                     });
        }
    }
}

}  // namespace

// Along a straight a mast stands opposite the hoardings, which face the inside of the bend ahead. From just before a
// bend until its run-off ends it stands on the bend's inside, out of the way of a car that goes straight on.
std::vector<Vector2> FindFloodlightPlaces(const VenueSite& site) {
    constexpr float kSpacing = 55, kReach = 19, kBeforeBend = 30, kAfterBend = 60;
    const std::vector<LapBend> bends = LapBend::ListOf(site.plan, site.variant);
    // The walk begins where the first straight does, which may be before distance 0, and covers
    // exactly one lap from there. It takes at least one bend in the list.
    const float length = site.plan.GetLength(site.variant), lapStart = bends.front().straightStart;
    std::vector<Vector2> places;
    for (float distance = lapStart; distance < lapStart + length; distance += kSpacing) {
        // Relies on bends in lap order that reach to the end of the walk: the first one not yet
        // passed is the one this mast belongs to.
        const auto bend = std::ranges::find_if(bends, [&](const LapBend& each) { return distance < each.end; });
        // The lap is a loop, so the last bend comes before the first.
        const LapBend& before = bend == bends.begin() ? bends.back() : *std::prev(bend);
        // Take a straight from 100 to a bend that starts at 400 and ends at 480. Masts from 100 up
        // to 160 stand on the inside of the bend before, those up to 370 opposite the coming
        // bend's inside, and those from 370 to 480 on its inside. On a straight shorter than 90 m
        // the last two rules overlap, and the coming bend wins.
        float side = -bend->inside;
        if (distance >= bend->start - kBeforeBend) {
            side = bend->inside;
        } else if (distance < bend->straightStart + kAfterBend) {
            side = before.inside;
        }
        const Vector2 place = RoadStation::At(site.plan, site.variant, distance).ToTheLeft(side * kReach);
        // A mast is set 19 m from its own road, so less than 15 shows that the road bends back or
        // another comes near; that mast is dropped.
        if (site.terrain.GetRoadDistance(place) >= 15) places.push_back(place);
    }
    return places;
}

void BuildFacilities(VenueSite& site) {
    // The pits take their ground first, and the visitor grounds make do with what the stands
    // leave.
    BuildPits(site);
    BuildGrandstands(site);
    DressStraights(site);
    BuildVisitorGrounds(site);
    if (site.HasLampsLit()) BuildFloodlights(site);
}

void BuildTeamQuarters(const MeshBuilder& world, const TeamGarage& garage, Color colour) {
    // From here z grows from the middle of the pit lane towards the garages, on whichever side
    // they lie.
    const MeshBuilder builder =
        world.At(AtHeight(garage.lanePosition.XZ(), Terrain::kGroundLevel), garage.lanePosition.z > 0 ? 0 : 180);
    builder.Slab({0, 0.9f, TeamGarage::BoxOffset + 1}, {11, 5}, colour);
    // Starts at 6.8 m, where the doors below end, and rises to 9.4 m, just over the garage roof.
    // Being 1.5 m narrower than the garage, it leaves a gap to the neighbour's.
    builder.Box({0, kGarageHeight - 2.2f, kGarageFront + 3.5f}, {TeamGarage::Width - 1.5f, 2.6f, 9}, colour);
    for (const float x : {-TeamGarage::Width / 4, TeamGarage::Width / 4}) {
        builder.Box({x, 0, kGarageFront}, {9, kGarageHeight - 2.2f, 0.8f}, Shaded(kSteel, 0.5f));
        // Stands behind the garage, from 45 to 63 m off the lane's middle. The cab follows after a
        // gap of 0.75 m.
        builder.Box({x * 0.7f, 0.5f, kGarageFront + kGarageDepth + 20}, {5.5f, 5, 18}, colour);
        builder.Box({x * 0.7f, 0.5f, kGarageFront + kGarageDepth + 32}, {5, 4, 4.5f}, kPanelWhite);
    }
}

void BuildAirship(const MeshBuilder& builder, Color colour) {
    // Lays the turning axis along x, so that the profile's heights run from the tail at -30 to the
    // nose at 27.
    const MeshBuilder hull = builder.Rotated(Quaternion::Euler(0, 0, -90));
    hull.Lathe({}, {{0, -30}, {5, -22}, {8.5f, -7}}, 8, kPanelWhite);
    // Begins and ends with the radii of its neighbours, 8.5 at -7 and 9 at 7, so the three parts
    // of the hull close without a step.
    hull.Lathe({}, {{8.5f, -7}, {9, 7}}, 8, colour);
    hull.Lathe({}, {{9, 7}, {7, 19}, {3.5f, 25}, {0, 27}}, 8, kPanelWhite);
    // The fins cross at the tail, where the hull's radius is 3.75, and so stand out by 4.25 on
    // each side.
    builder.Box({-24, -8, 0}, {7, 16, 0.8f}, colour);
    builder.Box({-24, 0, 0}, {7, 0.8f, 16}, colour);
    builder.Box({3, -11.5f, 0}, {10, 3, 3.5f}, kSteel);
}

}  // namespace undercut
