#pragma once

#include <array>

#include "model/race/track/TrackPath.h"

namespace undercut {

/// A team's place in the pit lane: the paths through its pit box, and those into and out of each car's bay.
class TeamGarage {
public:
    static constexpr int Seats = 2;
    static constexpr float Width = 24;     // Metres along the lane.
    static constexpr float BoxOffset = 7;  // From the lane to the pit box.

    /// Lays the paths out from the lane's point in front of the garage. `outward` points from the lane to the garage.
    TeamGarage(Vector3 lanePosition, Vector3 forward, Vector3 outward);

    /// Into the bay of a seat; the safety car takes seat 0.
    const TrackPath& GetBoxPathA(int seat) const;
    /// Out of the bay. A car is parked on point 2 of this path.
    const TrackPath& GetBoxPathB(int seat) const;

    /// Switches the paths when they run against the traffic of the pit lane.
    void AlignWith(const TrackPath& pitLane);
    /// Makes every way in a way out and the reverse, for a lane that is driven in the other direction.
    void Switch();

    TrackPath garagePathA;  // From the lane to the pit box.
    TrackPath garagePathB;  // From the pit box back to the lane.
    Vector3 lanePosition;

private:
    std::array<TrackPath, Seats> boxPathsA;
    std::array<TrackPath, Seats> boxPathsB;
};

}  // namespace undercut
