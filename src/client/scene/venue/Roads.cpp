/*
 * Paints a venue's roads as flat pieces in thin layers: the raced layout with its verges, kerbs
 * and gravel, the pit road, and a faded strip for the other layouts. RoadPainter samples a
 * layout's middle line into stations, and Ribbon joins neighbouring stations with quads at offsets
 * to the left, negative to the right. Height decides what covers what, not the order of painting.
 * RunOff also claims its ground on the site, which helps only if the roads are built before
 * whatever looks for free ground.
 */
#include <algorithm>

#include "client/scene/venue/RoadStation.h"
#include "client/scene/venue/VenueBuilder.h"
#include "model/race/track/TrackLayouts.h"

namespace undercut {
namespace {

// The heights of the layers painted on the ground, far enough apart not to flicker from a distance.
constexpr float kVergeLayer = -0.8f;
constexpr float kRunOffLayer = -0.62f;
constexpr float kSpareRoadLayer = -0.45f;
constexpr float kPitRoadLayer = -0.3f;
// Above the spare and pit roads, so that the race asphalt hides them where they cross or merge.
constexpr float kRoadLayer = -0.15f;
constexpr float kPaintLayer = 0;

constexpr float kRoadEdge = RoadStation::kHalfWidth;
constexpr Color kAsphalt = Color::FromRgb(0x3b404c);
constexpr Color kRoadPaint = Color::FromRgb(0xf2f2ee);

/// Paints one layout's road and all that runs beside it.
class RoadPainter {
public:
    RoadPainter(VenueSite& site, int variant) : site(site), variant(variant) {}

    void PaintSpareRoad() {
        const Color faded = Color::Lerp(Color::FromRgb(0x80848c), Color::FromRgb(site.style.ground.low), 0.35f);
        Ribbon(WholeLap(), -6.5f, 6.5f, kSpareRoadLayer, faded);
    }

    void PaintRaceRoad() {
        const std::vector<RoadStation> lap = WholeLap();
        Ribbon(lap, -kRoadEdge + 0.9f, kRoadEdge - 0.9f, kRoadLayer, kAsphalt);
        for (const float side : {-1.0f, 1.0f}) {
            Ribbon(lap, side * (kRoadEdge - 0.9f), side * kRoadEdge, kRoadLayer, kRoadPaint);
            Ribbon(lap, side * kRoadEdge, side * 19, kVergeLayer, Color::FromRgb(site.style.ground.verge));
        }
        for (const LapBend& bend : LapBend::ListOf(site.plan, variant)) {
            if (bend.GetTurn() < 20) continue;
            // A short straight gets less lead: with 24 m before the bend it is 12, and the kerb
            // begins 6 m early.
            const float lead = std::min(20.0f, (bend.start - bend.straightStart) / 2);
            Kerb(bend.start - lead / 2, bend.end + lead / 2, bend.inside);
            if (bend.radius > 160) continue;
            // The exit kerb starts halfway round, or 40 m before the end if that is later: a bend
            // from 100 to 260 gets one from 220 to 296.
            Kerb(std::max((bend.start + bend.end) / 2, bend.end - 40), bend.end + 36, -bend.inside);
            if (bend.GetTurn() > 35) RunOff(bend);
        }
        PaintStart();
    }

private:
    RoadStation At(float distance) const { return RoadStation::At(site.plan, variant, distance); }

    /// Close together in bends and far apart on straights.
    std::vector<RoadStation> WholeLap() const {
        constexpr float kStep = 4, kLongestPiece = 48, kSharpestJoint = 4;
        const float length = site.plan.GetLength(variant);
        std::vector<RoadStation> stations{At(0)};
        RoadStation candidate = At(kStep);
        for (float distance = 2 * kStep; distance < length; distance += kStep) {
            const RoadStation next = At(distance);
            // Keeps the previous sample once the next would turn more than 4 degrees from the last
            // one kept or lie more than 48 m away. On a straight, reaching 52 m is what keeps the
            // sample at 48 m.
            if (Vector2::Angle(stations.back().forward, next.forward) > kSharpestJoint ||
                Vector2::Distance(stations.back().position, next.position) > kLongestPiece) {
                stations.push_back(candidate);
            }
            candidate = next;
        }
        stations.push_back(stations.front());
        return stations;
    }

    void Piece(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float height, Color colour) {
        site.BuilderAt(a).Floor({AtHeight(a, height), AtHeight(b, height), AtHeight(c, height), AtHeight(d, height)},
                                colour);
    }

    void Ribbon(std::span<const RoadStation> stations, float from, float to, float height, Color colour) {
        for (size_t i = 1; i < stations.size(); ++i) {
            const RoadStation &a = stations[i - 1], &b = stations[i];
            Piece(a.ToTheLeft(from), a.ToTheLeft(to), b.ToTheLeft(to), b.ToTheLeft(from), height, colour);
        }
    }

    // Stripes are not cut short, so a kerb may run almost 7 m past its end: 0 to 20 gives three,
    // ending at 21. It covers the white edge line from a higher layer.
    void Kerb(float from, float to, float side) {
        constexpr float kStripe = 7;
        bool white = false;
        for (float distance = from; distance < to; distance += kStripe, white = !white) {
            Ribbon(std::array{At(distance), At(distance + kStripe)}, side * (kRoadEdge - 0.9f),
                   side * (kRoadEdge + 2.6f), kPaintLayer, white ? kRoadPaint : Color::FromRgb(site.style.accent));
        }
    }

    /// Gravel on the outside of a bend, wide enough for the exit paths to end on it, with a barrier behind.
    void RunOff(const LapBend& bend) {
        const float from = bend.start - 45, to = bend.end + 60, outside = -bend.inside;
        const float widest = site.style.town.surroundsCircuit ? 24 : bend.radius > 120 ? 22 : 32;
        // Pieces are shorter in tight bends, to follow the curve: radius 60 allows 15 m, so a bend
        // from 100 to 160, extended to 55 to 220, takes 11.
        const int pieces = Math::CeilToInt((to - from) / std::min(bend.radius / 4, 18.0f));
        Vector2 lastInner, lastOuter;
        for (int i = 0; i <= pieces; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(pieces);
            const RoadStation station = At(Math::Lerp(from, to, share));
            // Grows from nothing to full width over the first 1 / 2.7, about 37%, of the length,
            // and shrinks likewise at the end.
            const float width = widest * Math::SmoothStep(0, 1, std::min(share, 1 - share) * 2.7f);
            const Vector2 inner = station.ToTheLeft(outside * (kRoadEdge + 4));
            const Vector2 outer = station.ToTheLeft(outside * (kRoadEdge + 4 + width));
            if (i > 0)
                Piece(lastInner, lastOuter, outer, inner, kRunOffLayer, Color::FromRgb(site.style.ground.runOff));
            // The tapered ends get no barrier, as it would run in close to the road there.
            if (i > 0 && width > widest * 0.7f) Barrier(lastOuter, outer, i % 2 == 0);
            site.Claim(outer, 4);
            site.Claim((inner + outer) / 2, 9);
            lastInner = inner;
            lastOuter = outer;
        }
    }

    void Barrier(Vector2 from, Vector2 to, bool white) {
        // Leaves a gap near any road, as where the lap doubles back behind the gravel.
        if (site.terrain.GetRoadDistance((from + to) / 2) < 20) return;
        site.BuilderAt(from)
            .At(AtHeight((from + to) / 2, Terrain::kGroundLevel), YawOf(to - from))
            .Box({}, {1.6f, 2.4f, Vector2::Distance(from, to)}, white ? kRoadPaint : Color::FromRgb(0x30343e));
    }

    void PaintStart() {
        constexpr int kSquares = 8;
        constexpr float kSquare = 2 * kRoadEdge / kSquares;
        const MeshBuilder builder = site.BuilderAt({});
        for (int row = -1; row <= 1; ++row) {
            // row & 1 is 1 for row -1 too, so both outer rows start one square over from the
            // middle row, which makes the chequered pattern.
            for (int i = row & 1; i < kSquares; i += 2) {
                const Vector3 centre{static_cast<float>(row) * kSquare, kPaintLayer,
                                     (static_cast<float>(i) + 0.5f) * kSquare - kRoadEdge};
                builder.Slab(centre, {kSquare, kSquare}, kRoadPaint);
            }
        }
        for (int position = 1; position <= TrackLayouts::GridSlotCount; ++position) {
            const Vector3 slot = TrackLayouts::GetGridPosition(site.plan, position);
            builder.Slab({slot.x + 3, kPaintLayer, slot.z}, {0.8f, 4.4f}, kRoadPaint);
        }
    }

    VenueSite& site;
    int variant;
};

void PaintPitRoad(VenueSite& site) {
    constexpr float kHalfWidth = 4.5f, kStep = 10;
    const auto middleAt = [&](float x) {
        // 0 at the far ends, where the pit road lies under the middle of the race road, and 1
        // along the pit lane, at its full offset.
        const float share = Math::InverseLerp(TrackPlan::PitStraightReach, TrackLayouts::PitLaneReach, std::abs(x));
        return Vector3(x, kPitRoadLayer, site.pitSide * Math::SmoothStep(0, TrackLayouts::PitLaneOffset, share));
    };
    // Measured along z rather than at right angles to the path, so that neighbouring pieces share
    // an edge exactly even where the road slants.
    const Vector3 across{0, 0, kHalfWidth};
    for (float x = -TrackPlan::PitStraightReach; x < TrackPlan::PitStraightReach; x += kStep) {
        const Vector3 a = middleAt(x), b = middleAt(x + kStep);
        site.BuilderAt(a.XZ()).Floor({a - across, a + across, b + across, b - across}, Shaded(kAsphalt, 1.3f));
    }
}

}  // namespace

void BuildRoads(VenueSite& site) {
    RoadPainter(site, site.variant).PaintRaceRoad();
    PaintPitRoad(site);
    for (int variant = 0; variant < site.plan.GetLayoutCount(); ++variant) {
        if (variant != site.variant) RoadPainter(site, variant).PaintSpareRoad();
    }
}

}  // namespace undercut
