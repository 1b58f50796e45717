#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Vector.h"

namespace undercut {

/// A fault in a track file. Its text starts with the file and the line.
class TrackFileError : public std::runtime_error {
public:
    TrackFileError(std::string_view file, int line, std::string_view problem);
};

/// A venue as its designer drew it, read from `assets/tracks/` (see docs/tracks.md). Cheap to load.
/// Plan coordinates are metres: x is the world's x and y is the world's z. Every layout crosses the
/// start line at the origin, heading along +x.
struct TrackPlan {
    enum class Side { Left, Right };

    /// A circle that the road runs round. A layout is drawn like a belt round pulleys.
    struct Bend {
        Vector2 centre;
        float radius = 0;
        Side turn = Side::Left;
    };

    /// A straight and the arc that follows it.
    struct Stretch {
        /// The point so many metres round the arc.
        Vector2 GetArcPoint(float distance) const;

        Vector2 direction;  // Of the straight.
        float straightLength = 0;
        Vector2 turnIn;  // Where the straight meets the arc.
        Bend bend;
        float arcLength = 0;
    };

    /// The main straight reaches at least this far to either side of the start line, to take the pit lane.
    static constexpr float PitStraightReach = 300;

    static TrackPlan Load(std::string_view sceneName);
    static TrackPlan Parse(std::string_view text, std::string_view fileName);

    int GetLayoutCount() const { return static_cast<int>(layouts.size()); }
    float GetLength(int variant) const;
    Rect GetBounds(int variant) const;
    /// The point of the centre line so many metres after the start line, going round as often as it takes.
    Vector2 GetPoint(int variant, float distance) const;

    /// The centre line from the start line on, as evenly spaced points about `spacing` metres apart.
    /// The last point does not repeat the first.
    std::vector<Vector2> GetOutline(int variant, float spacing = 20) const;

    std::string name;
    Side pitSide = Side::Left;
    Side poleSide = Side::Left;
    std::vector<std::vector<Stretch>> layouts;  // By variant; each begins with the main straight.
};

}  // namespace undercut
