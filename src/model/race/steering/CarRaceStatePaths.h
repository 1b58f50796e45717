#pragma once

#include "model/race/cars/CarStates.h"
#include "model/race/steering/CarRaceStatePart.h"

namespace undercut {

/// Steers a car to where another path branches off and switches it onto that path.
class CarRaceStatePaths : public CarRaceStatePart {
public:
    static constexpr RaceStatePartId kId = RaceStatePartId::Paths;

    enum class State { Idle = 0, Approaching = 1, Blending = 2 };

    using CarRaceStatePart::CarRaceStatePart;

    /// Refused while another switch is under way. A branch that is too near is taken on the next lap.
    bool SendToPath(PathId path);
    void Cancel();
    State GetState() const { return state; }

    void Contribute(LateralProfile& desire, LateralProfile& obstruction) override;
    void Serialise(Archive& archive) override;

private:
    float GetDistance() const;
    void SwitchPath();

    State state = State::Idle;
    PathId targetPath = PathId::RacingLine;
    float switchDistance = 0;  // Metres along the current path, as is the next.
    float blendStart = 0;
    float startPosition = 0;  // The lateral offset when the blend began.
    bool waitForWrap = false;
};

}  // namespace undercut
