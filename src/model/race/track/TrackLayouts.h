#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "model/race/track/TeamGarage.h"
#include "model/race/track/TrackPlan.h"

namespace undercut {

/// Where a car waits for the start.
struct GridSlot {
    Vector3 position;
    Vector3 forward;
};

/// A way off the track for a crashing car.
struct ExitPath {
    TrackPath path;
    int startIndex = 0;   // The racing-line point just before it branches off.
    int reportPoint = 0;  // Its own point at which the car is clear of the road and the incident is reported.
};

/// Everything drivable at a venue: the current layout's racing line, the pits, the grid and the exit paths.
/// It is not saved: a loaded game builds it again, and every index then means what it did before.
class TrackLayouts {
public:
    static constexpr int GridSlotCount = 20;
    static constexpr int GarageCount = 11;  // Ten teams and the safety car.
    static constexpr int AnyExitPath = -1;
    static constexpr float PitLaneOffset = 24;  // Metres from the main straight.
    static constexpr float PitLaneReach = 170;  // To either side of the start line.

    /// Reads a venue by its circuit's scene name and selects a layout. Throws TrackFileError.
    static std::unique_ptr<TrackLayouts> Load(std::string_view sceneName, int variant = 0);
    explicit TrackLayouts(TrackPlan plan, int variant = 0);

    /// Builds the racing line, junctions, grid and exit paths of a variant; an unknown one selects layout 0.
    /// Selecting the current layout again changes nothing, so references to its paths stay good.
    void SetLayout(int variant);
    int GetLayoutIndex() const { return layoutIndex; }
    const TrackPath& GetCurrentLayout() const { return racingLine; }

    /// Position 1 is pole.
    const GridSlot& GetGridSlot(int position) const;
    static Vector3 GetGridPosition(const TrackPlan& plan, int position);

    void ClearGarages();
    void AssignGarage(int index, int teamId);
    /// Logs an error and returns null for a team without a garage.
    const TeamGarage* GetTeamGarage(int teamId) const;
    /// The safety car's.
    const TeamGarage& GetLastGarage() const { return garages.back(); }

    bool HasEnabledExitPath() const { return !exitPaths.empty(); }
    const ExitPath& GetExitPath(int index) const { return exitPaths.at(static_cast<size_t>(index)); }
    /// Returns `requested`, or a random exit path's index for AnyExitPath.
    int PickExitPath(int requested = AnyExitPath) const;

    TrackPlan plan;
    TrackPath pitEntry;  // From the racing line to the lane.
    TrackPath pitLane;
    TrackPath pitExit;  // From the lane back to the racing line.
    std::vector<TeamGarage> garages;
    std::map<int, int> garageByTeam;  // Team id to garage index.

    // Of the current layout.
    std::vector<ExitPath> exitPaths;  // In lap order.
    int pitEntryIndex = 0;            // The first racing-line point past the start of the pit entry.
    int pitExitIndex = 0;             // The first racing-line point past the end of the pit exit.
    int pitApproachIndex = 0;         // Ten points before the pit entry.

private:
    void BuildPits();
    void BuildGrid();
    void BuildExitPaths();

    int layoutIndex = -1;
    TrackPath racingLine;
    std::array<GridSlot, GridSlotCount> gridSlots;
};

}  // namespace undercut
