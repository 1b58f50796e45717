#pragma once

#include <array>
#include <functional>

#include "client/scene/venue/DistanceGrid.h"
#include "client/scene/venue/Noise.h"
#include "client/scene/venue/VenueStyle.h"
#include "engine/render/MeshBuilder.h"

namespace undercut {

struct TrackPlan;

/// The land and water round a venue: level near its roads, and rising to a skyline far from them.
class Terrain {
public:
    /// The level ground lies this far below the road, which leaves room for the layers painted on it.
    static constexpr float kGroundLevel = -1;

    Terrain(const TrackPlan& plan, int variant, const VenueStyle& style, int seed);

    /// `builderAt` gives the mesh that a place belongs to.
    void Build(const std::function<MeshBuilder(Vector2)>& builderAt) const;

    /// On the facets as they are drawn.
    float GetHeight(Vector2 point) const;
    /// Metres to the water's edge; below 0 on the water.
    float GetShoreDistance(Vector2 point) const;
    /// Metres to the middle of any layout's road, or to the paddock.
    float GetRoadDistance(Vector2 point) const { return roads.At(point); }
    /// From 0 in the open to 1 in a wood.
    float GetWoodland(Vector2 point) const;
    bool IsFarmland(Vector2 point) const;

    const Rect bounds;  // Of all layouts.

private:
    struct Node {
        Vector3 position;
        float shore = 0;
    };
    using Facet = std::array<Node, 3>;

    void PlaceSea(const TrackPlan& plan);
    void PlaceInfieldLake(const std::vector<Vector2>& outline);
    void LayNodes();
    float ShapeLand(Vector2 point) const;
    std::array<Facet, 2> GetFacets(int column, int row) const;
    Color ColourOf(const Facet& facet, int column, int row) const;
    void BuildFacet(const MeshBuilder& builder, const Facet& facet, Color land) const;

    const VenueStyle& style;
    Noise noise;
    DistanceGrid roads;
    Vector2 seaward;
    float coast = Math::Infinity;  // How far along `seaward` the sea begins.
    Vector2 lakeCentre;
    float lakeRadius = 0;
    std::vector<float> columnEdges, rowEdges;
    std::vector<Node> nodes;
};

}  // namespace undercut
