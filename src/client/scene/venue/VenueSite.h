#pragma once

#include <map>

#include "base/RandomUtil.h"
#include "client/scene/venue/Terrain.h"

namespace undercut {

/// A finished landscape, cut into tiles so that what is out of sight costs nothing.
struct VenueModel {
    struct Tile {
        Mesh solid;
        Mesh shadows;
    };
    /// A part that turns on the spot, such as a rotor.
    struct Rotor {
        Mesh mesh;
        Vector3 position;
        Vector3 axis;
        float degreesPerSecond = 0;
    };

    std::map<std::pair<int, int>, Tile> tiles;
    std::vector<Rotor> rotors;
    Vector3 sunDirection;
};

/// A venue under construction: its ground, what already stands on it, and the meshes so far.
class VenueSite {
public:
    using Model = std::function<void(const MeshBuilder&)>;
    enum class Shadow { Cast, None };

    VenueSite(const TrackPlan& plan, int variant, Venue venue);

    /// A builder in world coordinates, for the tile of a place.
    MeshBuilder BuilderAt(Vector2 point);
    /// Stands a model on the ground, with its shadow unless told otherwise.
    void Put(Vector2 point, float yaw, float size, const Model& build, Shadow shadow = Shadow::Cast);

    /// Whether a disc is on dry land, clear of the roads and of everything claimed.
    bool IsFree(Vector2 point, float radius) const;
    void Claim(Vector2 point, float radius);
    /// Claims a free and fairly level disc within a range of distances from the road, where `suits` agrees.
    std::optional<Vector2> ClaimSpot(float radius, FloatRange roadDistance,
                                     const std::function<bool(Vector2)>& suits = {});

    // From the site's own source: a venue always looks the same, and never touches a game's luck.
    float Draw(float min, float max) { return RandomUtil::RangeFloat(random, min, max); }
    Vector2 DrawPoint(float margin);
    template <class Colours>
    Color DrawColour(const Colours& colours) {
        return Color::FromRgb(colours[RandomUtil::Range(random, 0, static_cast<int>(std::size(colours)))]);
    }

    bool HasLampsLit() const { return style.light.floodlight > 0; }
    /// Lights the surroundings of the road, where the venue has floodlights, and hands the model over.
    VenueModel Finish();

    const TrackPlan& plan;
    const int variant;
    const VenueStyle& style;
    const float pitSide;  // 1 when the pits lie towards +z, else -1.
    const Terrain terrain;
    VenueModel model;

private:
    VenueModel::Tile& TileAt(Vector2 point);
    void CastShadow(std::span<const Mesh::Vertex> vertices, float groundHeight, Mesh& shadows) const;

    DistanceGrid claims;
    RandomSource random;
};

/// Darker below 1 and lighter above.
constexpr Color Shaded(Color colour, float brightness) {
    return {colour.r * brightness, colour.g * brightness, colour.b * brightness, colour.a};
}

/// Degrees clockwise from +z, for a model that is to face along a direction on the ground.
inline float YawOf(Vector2 direction) {
    return std::atan2(direction.x, direction.y) * Math::Rad2Deg;
}

constexpr Vector3 AtHeight(Vector2 point, float height) {
    return {point.x, height, point.y};
}

}  // namespace undercut
