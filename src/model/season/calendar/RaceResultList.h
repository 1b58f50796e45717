#pragma once

#include <memory>
#include <vector>

#include "base/Ref.h"

namespace undercut {

class Archive;
class Driver;
class Team;

constexpr int kPodiumPlaces = 3;

enum class Retirement { None = 0, Crashed = 1, CarFailure = 2 };

/// One car's result in a session, whether it was run or simulated.
struct RaceResultEntry {
    /// A copy of a result made before the session for a car that was not run, credited to the team that holds the
    /// driver's contract now.
    static RaceResultEntry CopyPremade(const RaceResultEntry& premade);

    bool HasRetired() const { return retirement != Retirement::None; }
    void Serialise(Archive& archive);

    std::shared_ptr<Driver> driver;
    Ref<Team> team;
    float totalTime = 0.0f;    // Seconds.
    float gap = 0.0f;          // Seconds behind the first entry: in total time for a race, else in best lap.
    float bestLapTime = 0.0f;  // Seconds; 0 without a lap.
    int lapCount = 0;
    int gridPosition = 0;  // From 1.
    int position = 0;      // From 1.
    int points = 0;
    bool flag = false;  // Travels with a premade result only; recording a session never sets it.
    bool fastestLap = false;
    Retirement retirement = Retirement::None;
};

/// The classification of one session.
class RaceResultList {
public:
    const RaceResultEntry* FindEntry(const Driver& driver) const;
    bool ContainsTeam(const Team& team) const;
    /// The better placed of the player's cars; null when none took part.
    const RaceResultEntry* GetBestPlayerEntry() const;

    void Serialise(Archive& archive);

    std::vector<RaceResultEntry> entries;  // In finishing order.
};

}  // namespace undercut
