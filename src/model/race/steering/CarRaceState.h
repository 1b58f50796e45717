#pragma once

#include <array>
#include <initializer_list>
#include <memory>

#include "base/Ref.h"
#include "model/race/cars/CarStates.h"
#include "model/race/steering/LateralPidController.h"

namespace undercut {

class Archive;
class CarRaceStatePart;
class LateralProfile;
class RaceCar;

/// A car's steering: it weighs its parts' wishes into one place across the road and turns the car towards it.
class CarRaceState {
public:
    explicit CarRaceState(RaceCar& owner);
    ~CarRaceState();

    /// The place, in half widths from the racing line, that best suits a car which is now at `offset`.
    static float ChooseTarget(const LateralProfile& desire, const LateralProfile& obstruction, float offset);

    void Update();

    /// Enables these and disables the rest. The centre nudge has its say regardless.
    void EnableOnly(std::initializer_list<RaceStatePartId> ids);
    void DisableAllParts() { EnableOnly({}); }
    CarRaceStatePart& GetPart(RaceStatePartId id) const;
    template <class Part>
    Part& GetComponent() const {
        return static_cast<Part&>(GetPart(Part::kId));
    }

    void Serialise(Archive& archive);

private:
    static constexpr int kPartCount = 8;

    float KeepOnRoad(float target) const;
    void SteerTowards(float target);

    Ref<RaceCar> car;
    std::array<std::unique_ptr<CarRaceStatePart>, kPartCount> parts;  // By id.
    LateralPidController steering;
};

}  // namespace undercut
