#pragma once

#include <array>
#include <limits>
#include <vector>

#include "base/Ref.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/RaceCar.h"

namespace undercut {

class Archive;
class PathFollower;

/// The cars within five path points of a car, with how far off each is and whether it is in the way.
class NearbyCars {
public:
    explicit NearbyCars(RaceCar& owner);

    /// Gathers the cars and judges each; run at every path point.
    void Rebuild();
    /// Run at every sub-step.
    void UpdateDistances();

    /// In registry order, the safety car last.
    const std::vector<Ref<RaceCar>>& GetCars() const { return cars; }
    RaceCar* GetNearestAhead() const { return GetCarAt(nearestAhead); }
    RaceCar* GetNearestBehind() const { return GetCarAt(nearestBehind); }

    /// Metres along the path, positive when the other is ahead; the largest float when it is not near.
    float GetDistanceTo(const RaceCar& other) const { return Of(other).distance; }
    /// Both cars are on the racing line; without that the next four are all false.
    bool IsOnSameLine(const RaceCar& other) const { return Of(other).relation != Relation::None; }
    bool IsAhead(const RaceCar& other) const { return Of(other).relation == Relation::Ahead; }
    bool IsBehind(const RaceCar& other) const { return Of(other).relation == Relation::Behind; }
    bool IsAlongside(const RaceCar& other) const { return Of(other).relation == Relation::Alongside; }
    /// The other is ahead and close enough to hold this car up.
    bool IsBlockedBy(const RaceCar& other) const { return Of(other).blocking; }

    void Serialise(Archive& archive);

private:
    static constexpr int kNoCar = -1;
    static constexpr float kFarAway = std::numeric_limits<float>::max();

    enum class Relation { None = 0, Ahead = 1, Behind = 2, Alongside = 3 };

    struct Neighbour {
        void Serialise(Archive& archive);

        float distance = kFarAway;
        Relation relation = Relation::None;
        bool blocking = false;
    };

    // Asked for by every car about each of its neighbours several times a step.
    const Neighbour& Of(const RaceCar& other) const { return neighbours.at(other.id); }
    RaceCar* GetCarAt(int index) const;
    // `own` is this car's current follower, looked up once for all the others.
    static const PathFollower* FindComparableFollower(const RaceCar& other, PathId path);
    bool IsNear(const RaceCar& other, const PathFollower& own) const;
    static float GetSignedDistance(const RaceCar& other, const PathFollower& own);
    void Judge(const RaceCar& other);
    bool IsHeldUpBy(const RaceCar& other, float distance) const;

    Ref<RaceCar> car;
    std::vector<Ref<RaceCar>> cars;
    int nearestAhead = kNoCar;  // Indices into `cars`.
    int nearestBehind = kNoCar;
    std::array<Neighbour, kMaxRaceCars + 1> neighbours;  // By car id; the safety car has the last.
};

}  // namespace undercut
