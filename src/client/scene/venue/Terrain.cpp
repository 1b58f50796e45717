/*
 * Makes a venue's land and water from a net of jittered nodes, each with a position and a distance
 * to the shore, and draws it as coloured triangles. The constructor first records how far places
 * lie from the roads, then sets the sea and the lake, and lays the nodes last, since their heights
 * depend on all of these. Build and GetHeight both take their triangles from GetFacets, so a
 * height asked for matches the ground that is drawn.
 */
#include "client/scene/venue/Terrain.h"

#include <algorithm>

#include "model/race/track/TrackPlan.h"

namespace undercut {
namespace {

// Metres.
constexpr float kFacetSize = 56;
constexpr float kFineMargin = 380;  // Beyond this the facets grow towards the horizon.
constexpr float kHorizon = 7500;
constexpr float kLevelMargin = 105;  // No facet that touches a road or its run-off may slope.
constexpr float kDryMargin = 62;

float Ramp(float from, float to, float value) {
    return Math::SmoothStep(0, 1, Math::InverseLerp(from, to, value));
}

Rect BoundsOfAllLayouts(const TrackPlan& plan) {
    Vector2 least, greatest;
    for (int variant = 0; variant < plan.GetLayoutCount(); ++variant) {
        const Rect layout = plan.GetBounds(variant);
        least = Vector2::Min(least, layout.Min());
        greatest = Vector2::Max(greatest, layout.Max());
    }
    return {least.x, least.y, greatest.x - least.x, greatest.y - least.y};
}

// Cell edges in ascending order, spread evenly to both sides of the middle. For a span from 0 to
// 1000 the fine reach is 880, so the edges stand 56 apart up to 896 from the middle; the next step
// is 65.5, and later steps keep growing by 1.17 until the reach would pass kHorizon.
std::vector<float> FacetEdges(float from, float to) {
    const float middle = (from + to) / 2, fineReach = (to - from) / 2 + kFineMargin;
    std::vector<float> edges{middle};
    for (float reach = kFacetSize, step = kFacetSize; reach < kHorizon; reach += step) {
        edges.insert(edges.begin(), middle - reach);
        edges.push_back(middle + reach);
        if (reach > fineReach) step *= 1.17f;
    }
    return edges;
}

bool Encloses(const std::vector<Vector2>& outline, Vector2 point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counts the edges that a ray towards greater x crosses; an odd count means inside. Using
        // > at both ends counts a shared corner once and skips level edges, which would divide by
        // zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

// Twice the area, with a sign that tells the winding. GetHeight divides one result by another, so
// the factor cancels.
float SignedArea(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

Terrain::Terrain(const TrackPlan& plan, int variant, const VenueStyle& style, int seed)
    : bounds(BoundsOfAllLayouts(plan)),
      style(style),
      noise{seed},
      roads({bounds.x - kFineMargin, bounds.y - kFineMargin, bounds.width + 2 * kFineMargin,
             bounds.height + 2 * kFineMargin}) {
    // The roads of the other layouts count too, so the land stays level and dry along them
    // whichever `variant` is built.
    for (int layout = 0; layout < plan.GetLayoutCount(); ++layout) {
        for (Vector2 point : plan.GetOutline(layout, 12)) roads.AddDisc(point, 0, 40);
    }
    const float pitSide = plan.pitSide == TrackPlan::Side::Left ? 1.0f : -1.0f;
    for (float x = -180; x <= 180; x += 30) roads.AddDisc({x, pitSide * 60}, 45, 20);
    // The lake and the nodes read these distances, so the discs must be in before this.
    roads.Spread();

    if (style.water.seaBearing) PlaceSea(plan);
    if (style.water.infieldLake) PlaceInfieldLake(plan.GetOutline(variant, 60));
    LayNodes();
}

void Terrain::PlaceSea(const TrackPlan& plan) {
    const float bearing =
        (*style.water.seaBearing + (plan.pitSide == TrackPlan::Side::Left ? 0.0f : 180.0f)) * Math::Deg2Rad;
    seaward = {std::sin(bearing), std::cos(bearing)};
    coast = 0;
    // Measured on layout 0 whatever the variant, so the coast does not move from one layout to
    // another.
    for (Vector2 point : plan.GetOutline(0, 60)) coast = std::max(coast, Vector2::Dot(point, seaward));
    coast += style.water.seaDistance;
}

// Tries points 30 m apart and keeps the one inside the outline that lies farthest from any road;
// 200 m of room gives a radius of 124. If none qualifies the radius stays 0, and GetShoreDistance
// leaves the lake out.
void Terrain::PlaceInfieldLake(const std::vector<Vector2>& outline) {
    for (float x = bounds.x; x < bounds.Max().x; x += 30) {
        for (float z = bounds.y; z < bounds.Max().y; z += 30) {
            const float radius = roads.At({x, z}) * 0.62f;
            if (radius <= lakeRadius || !Encloses(outline, {x, z})) continue;
            lakeCentre = {x, z};
            lakeRadius = radius;
        }
    }
}

float Terrain::GetShoreDistance(Vector2 point) const {
    const float wobble = noise.Rough(point + Vector2(900, 0), 380) - 0.5f;
    // The cap matters where there is no sea and `coast` is infinite: BuildFacet passes over nodes
    // at or above its last limit, infinity, so a facet with endless shore distances would not be
    // drawn.
    float distance = std::min(coast - Vector2::Dot(point, seaward) + wobble * 330, kHorizon);
    if (lakeRadius > 0) {
        // Scaling the offset turns the circle into an oval: before the wobble, a radius of 100
        // reaches 139 m along x and 91 m along z.
        const float fromCentre = Vector2::Scale(point - lakeCentre, {0.72f, 1.1f}).Magnitude();
        distance = std::min(distance, fromCentre - lakeRadius * (1 + wobble));
    }
    if (style.water.river) {
        // It winds past the far side of the circuit, and widens where the facets are too large to show a stream.
        const float side = Math::Sign(bounds.Center().y);
        const float course =
            bounds.Center().y + side * (bounds.height / 2 + 215 + 80 * std::sin(point.x / 230) + 0.06f * point.x);
        // Half the breadth, as it is taken from the distance to the middle line: the river is 92 m
        // across at x = 0.
        const float width = 46 + 0.025f * std::abs(point.x);
        distance = std::min(distance, std::abs(point.y - course + wobble * 120) - width);
    }
    // Holds the water back from the roads: 20 m from one the result is at least 42, and it cannot
    // fall below 0 within 62 m. Farther out it still limits the depth, to -38 at 100 m.
    return std::max(distance, kDryMargin - roads.At(point));
}

float Terrain::GetWoodland(Vector2 point) const {
    // More woodland lowers the noise level at which trees begin: at 0.5 the edge is 0.515, at 1 it
    // is 0.25.
    const float edge = Math::Lerp(0.78f, 0.25f, style.woodland);
    return Ramp(edge - 0.03f, edge + 0.05f, noise.Rough(point + Vector2(0, 5000), 290));
}

bool Terrain::IsFarmland(Vector2 point) const {
    return !style.ground.crops.empty() && roads.At(point) > 85 && GetWoodland(point) < 0.3f;
}

float Terrain::ShapeLand(Vector2 point) const {
    const float road = roads.At(point);
    float hills = noise.Rough(point, 430), skyline = noise.Rough(-point, 1000);
    float skylineRise = Ramp(380, 1900, road);
    switch (style.land.relief) {
        case Relief::Hills: hills *= hills * 1.5f; break;
        case Relief::Peaks:
            hills *= hills * 1.5f;
            // Folding the noise about 0.5 makes a crest there, and squaring sharpens it: 0.5 gives
            // 1, while 0.25 and 0.75 both give 0.25.
            skyline = 1.2f * Math::Square(1 - std::abs(2 * skyline - 1)) * (0.45f + 0.55f * noise.At(point, 330));
            break;
        case Relief::Dunes: hills = 1 - std::abs(2 * noise.At({point.x, point.y * 0.45f}, 150) - 1); break;
        case Relief::Mesas:
            hills = Ramp(0.58f, 0.64f, hills) + 0.15f * hills;
            skyline = Ramp(0.52f, 0.57f, noise.Rough(-point, 700)) * 0.7f;
            skylineRise = Ramp(420, 800, road);
            break;
    }
    // Both terms vanish near the road: hills start 105 m from it, the skyline at 380 m, or at 420
    // m for mesas.
    return hills * style.land.hillHeight * Ramp(kLevelMargin, 300, road) +
           skyline * style.land.skylineHeight * skylineRise;
}

void Terrain::LayNodes() {
    columnEdges = FacetEdges(bounds.x, bounds.Max().x);
    rowEdges = FacetEdges(bounds.y, bounds.Max().y);
    for (int row = 0; row < std::ssize(rowEdges); ++row) {
        for (int column = 0; column < std::ssize(columnEdges); ++column) {
            const Vector2 jitter{noise.OfCell(column, row) - 0.5f, noise.OfCell(row, -column) - 0.5f};
            const Vector2 point = Vector2(columnEdges[column], rowEdges[row]) + jitter * (kFacetSize * 0.45f);
            const float shore = GetShoreDistance(point);
            // Nodes on the water or within 25 m of it stay at kGroundLevel. Far from the road the
            // rise is drawn out: 1000 m away, full height comes 460 m from the shore.
            const float height = ShapeLand(point) * Ramp(25, 260 + 0.2f * roads.At(point), shore);
            nodes.push_back({{point.x, kGroundLevel + height, point.y}, shore});
        }
    }
}

std::array<Terrain::Facet, 2> Terrain::GetFacets(int column, int row) const {
    const size_t width = columnEdges.size();
    const Node* const corner = &nodes[row * width + column];
    const Node &a = corner[0], &b = corner[width], &c = corner[width + 1], &d = corner[1];
    // The diagonal changes direction from cell to cell, like a chessboard. The triangles of both
    // cases wind the same way, which ColourOf needs for a normal that points up.
    if ((column + row) % 2 == 0) return {Facet{a, b, c}, Facet{a, c, d}};
    return {Facet{a, b, d}, Facet{b, c, d}};
}

float Terrain::GetHeight(Vector2 point) const {
    const auto cellOf = [](const std::vector<float>& edges, float value) {
        const int cell = static_cast<int>(std::upper_bound(edges.begin(), edges.end(), value) - edges.begin()) - 1;
        // Stays one cell inside the border, so that the steps of -1 and 1 below cannot leave the
        // net.
        return Math::Clamp(cell, 1, static_cast<int>(edges.size()) - 3);
    };
    const int column = cellOf(columnEdges, point.x), row = cellOf(rowEdges, point.y);
    // The corners are jittered, so the point may belong to a neighbouring cell.
    for (const int rowStep : {0, -1, 1}) {
        for (const int columnStep : {0, -1, 1}) {
            for (const Facet& facet : GetFacets(column + columnStep, row + rowStep)) {
                const Vector3 a = facet[0].position, b = facet[1].position, c = facet[2].position;
                const float area = SignedArea(a.XZ(), b.XZ(), c.XZ());
                // The weights of a and b at the point; c takes the rest. The small tolerance
                // catches points on a shared edge that rounding would put outside both facets.
                const float u = SignedArea(point, b.XZ(), c.XZ()) / area, v = SignedArea(a.XZ(), point, c.XZ()) / area;
                if (u >= -1e-4f && v >= -1e-4f && u + v <= 1 + 1e-4f) return u * a.y + v * b.y + (1 - u - v) * c.y;
            }
        }
    }
    return kGroundLevel;
}

Color Terrain::ColourOf(const Facet& facet, int column, int row) const {
    const VenueStyle::Ground& ground = style.ground;
    const Vector3 a = facet[0].position, b = facet[1].position, c = facet[2].position, middle = (a + b + c) / 3;
    const float speckle = noise.OfCell(Math::RoundToInt(middle.x), Math::RoundToInt(middle.z)) - 0.5f;
    const float steepness = 1 - Vector3::Cross(b - a, c - a).Normalized().y;
    if (middle.y + speckle * 90 > style.land.snowLine) return Color::FromRgb(0xf2f6fb);

    const float tone = Ramp(0.2f, 0.8f, noise.Rough(middle.XZ(), 240)) + speckle * 0.22f;
    Color colour = Color::Lerp(Color::FromRgb(ground.low), Color::FromRgb(ground.high), tone);
    if (IsFarmland({columnEdges[column], rowEdges[row]}) && middle.y < 140) {
        const int band = row / 2;
        // Fields are three columns wide and two rows deep, shifted by a column from band to band.
        // The one value past the last crop leaves a field in the plain colour of the ground.
        const auto crop =
            static_cast<size_t>(noise.OfCell((column + band) / 3, band) * 999) % (ground.crops.size() + 1);
        if (crop < ground.crops.size()) colour = Color::Lerp(colour, Color::FromRgb(ground.crops[crop]), 0.8f);
    }
    // Far off, where no trees are planted, the colour of the ground stands in for the woods.
    const float canopy = style.woodland * Math::Lerp(0.3f, 0.9f, Ramp(400, 1000, roads.At(middle.XZ())));
    colour = Color::Lerp(colour, Color::FromRgb(style.trees.front().colour), GetWoodland(middle.XZ()) * canopy);
    // Steepness is 1 minus the cosine of the slope, so rock begins to show at about 28 degrees and
    // is complete at about 44.
    const float bare = std::max(Ramp(0.12f, 0.28f, steepness), Ramp(0.55f, 0.9f, middle.y / style.land.snowLine));
    return Color::Lerp(colour, Color::FromRgb(ground.rock), bare);
}

// A facet by the water is cut along the lines of equal depth, which gives the shore a clean outline.
void Terrain::BuildFacet(const MeshBuilder& builder, const Facet& facet, Color land) const {
    const Color shallow = Color::FromRgb(style.water.shallow), deep = Color::FromRgb(style.water.deep);
    // Each band takes the part of the facet below its limit and leaves the rest to the next, so
    // the limits must ascend and the last must be infinite.
    const std::pair<float, Color> bands[] = {
        {-110, deep},          {-48, Color::Lerp(shallow, deep, 0.68f)},      {-18, Color::Lerp(shallow, deep, 0.34f)},
        {-3, shallow},         {0, Color::Lerp(shallow, Color::White, 0.6f)}, {15, Color::FromRgb(style.water.shore)},
        {Math::Infinity, land}};
    std::vector<Node> rest(facet.begin(), facet.end());
    for (const auto& [limit, colour] : bands) {
        // Also true once nothing is left of the facet, so the remaining bands are skipped.
        if (std::ranges::all_of(rest, [&](const Node& node) { return node.shore >= limit; })) continue;
        std::vector<Vector3> below;
        std::vector<Node> above;
        for (size_t i = 0; i < rest.size(); ++i) {
            const Node &from = rest[i], &to = rest[(i + 1) % rest.size()];
            from.shore < limit ? below.push_back(from.position) : above.push_back(from);
            if ((from.shore < limit) == (to.shore < limit)) continue;
            // The cut point joins both pieces, so no gap opens between bands. On an edge from
            // shore -10 to 5, the limit -3 cuts at 7/15 of the way, and the point goes on into the
            // next band with a shore of -3.
            below.push_back(Vector3::Lerp(from.position, to.position, Math::InverseLerp(from.shore, to.shore, limit)));
            above.push_back({below.back(), limit});
        }
        builder.Floor(below, colour);
        rest = std::move(above);
    }
}

void Terrain::Build(const std::function<MeshBuilder(Vector2)>& builderAt) const {
    for (int row = 0; row + 1 < std::ssize(rowEdges); ++row) {
        for (int column = 0; column + 1 < std::ssize(columnEdges); ++column) {
            const MeshBuilder builder = builderAt({columnEdges[column], rowEdges[row]});
            for (const Facet& facet : GetFacets(column, row)) BuildFacet(builder, facet, ColourOf(facet, column, row));
        }
    }
}

}  // namespace undercut
