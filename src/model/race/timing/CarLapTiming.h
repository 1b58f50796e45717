#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "model/race/timing/LapTimeRecord.h"

namespace undercut {

class Archive;
class DriverCar;
class TyreSet;

/// One visit to the pit lane.
struct PitStopRecord {
    void Serialise(Archive& archive);

    int lapNumber = 0;
    int positionIn = 0;
    int positionOut = 0;
    float plannedTime = 0;     // Seconds, as estimated on reaching the box.
    float pitLaneTime = 0;     // Seconds in the pit area.
    float stationaryTime = 0;  // Seconds in the box.
    bool tyresChanged = false;
};

enum class SectorRating { None = 0, Normal = 1, PersonalBest = 2, SessionBest = 3 };

/// A car's laps, splits, pit stops and gaps, taken as it passes the points of the racing line.
class CarLapTiming {
public:
    explicit CarLapTiming(DriverCar& owner);

    // Events.
    void Update();
    void OnRacingLinePoint(int pointIndex);
    void RecordSplits();
    void CompleteLap();
    /// Takes the chequered flag and stops the car.
    void Finish();

    // Each sets one flag of the current lap and clears the other two.
    void MarkInLap();
    void MarkOutLap();
    void MarkStartLap();

    // Pit stops.
    void BeginPitStop();
    void EndPitStop();
    void SubmitPitStopTime();
    int GetPitStopCount() const { return static_cast<int>(pitStops.size()); }

    // Recorded laps.
    int GetLapCount() const { return static_cast<int>(laps.size()); }
    bool HasLaps() const { return !laps.empty(); }
    const LapTimeRecord* GetLastLap() const;
    const LapTimeRecord* GetLastRegularLap() const;
    /// 0 without a lap.
    float GetBestLapTime() const;
    float GetTotalLapTime() const;
    bool IsLapTimed() const;
    /// The car is driving its current lap back to the pits, as the screens show it. Outside the race every lap after a
    /// timed one is marked as an in-lap in case it ends the run; it is a flying lap until the run is over or the car is
    /// called in, has taken the flag or has left the track.
    bool IsOnInLap() const;

    // For the timing screens.
    int GetNextSector() const;
    SectorRating GetSectorRating(int sector) const;
    /// The latest split against the best lap of the car in that position.
    float GetGapToCar(int position) const;
    /// Seconds behind the car in that position.
    float GetGapToPosition(int position) const;
    std::string GetStatusText() const;
    /// The car has passed the pit entry on this lap.
    bool IsPastViewTimingPoint() const;

    void Serialise(Archive& archive);

    std::vector<std::shared_ptr<LapTimeRecord>> laps;
    std::shared_ptr<LapTimeRecord> currentLap;  // Never null.
    std::shared_ptr<LapTimeRecord> finishLap;
    std::shared_ptr<LapTimeRecord> bestLap;
    std::shared_ptr<TyreSet> bestLapTyres;
    int bestLapNumber = 0;
    std::array<float, kSectorCount> bestSplits{};
    int lastSector = 0;
    float lastSplitDelta = 0;  // The newest split against the same one of the lap before.
    bool lastLapWasOutLap = false;

    std::vector<PitStopRecord> pitStops;
    PitStopRecord currentPitStop;
    float lastPitStopTime = 0;  // Seconds stationary.

    int pointsPassed = 0;  // Racing-line points since the start line; orders cars on the same lap.
    int currentTimingPoint = 0;
    float sessionTime = 0;  // Seconds of running.
    bool started = false;   // Has crossed the start line.
    bool finished = false;  // Has taken the chequered flag.

    float gapToLeader = 0;  // Seconds, as are the next two.
    float gapAhead = 0;
    float gapBehind = 0;

private:
    void RunClocks();
    void RecordLap();
    void RecordBestLap();
    void StartNextLap();
    float GetShownSplit(int sector) const;

    Ref<DriverCar> car;
};

}  // namespace undercut
