#pragma once

namespace undercut {

class Archive;
class DriverCar;

/// The stewards' verdict on a contact, settled when the investigation opens and made known when it closes.
class RaceControlPenalty {
public:
    enum class Decision { Penalty = 0, NoFurtherAction = 1 };

    /// Hands the car a drive-through.
    void Apply(DriverCar& car) const;
    void Serialise(Archive& archive);

    Decision decision = Decision::NoFurtherAction;
};

}  // namespace undercut
