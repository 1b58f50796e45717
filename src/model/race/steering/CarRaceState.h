#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

#include "base/Ref.h"
#include "model/race/cars/CarStates.h"
#include "model/race/steering/LateralPidController.h"
#include "model/race/steering/LateralProfile.h"

namespace undercut {

class Archive;
class CarRaceStatePart;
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

    /// A question that ChooseTarget answered, and its answer.
    struct TargetChoice {
        LateralProfile desire, obstruction;
        int own = 0;  // The sample that the car is in.
        float target = 0;
    };

    static float ChooseTargetFrom(const LateralProfile& desire, const LateralProfile& obstruction, int own);
    float KeepOnRoad(float target) const;
    void SteerTowards(float target);

    Ref<RaceCar> car;
    std::array<std::unique_ptr<CarRaceStatePart>, kPartCount> parts;  // By id.
    LateralPidController steering;
    // A car in clear air weighs the same wishes at every step, so the last answer is kept; never saved.
    std::optional<TargetChoice> lastChoice;
};

}  // namespace undercut
