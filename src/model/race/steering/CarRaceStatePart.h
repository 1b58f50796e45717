#pragma once

#include "base/Ref.h"

namespace undercut {

class Archive;
class LateralProfile;
class RaceCar;

/// One behaviour with a say in where across the road a car drives.
class CarRaceStatePart {
public:
    explicit CarRaceStatePart(RaceCar& owner);
    virtual ~CarRaceStatePart() = default;

    /// Draws where the car would like to be and where it must not be.
    virtual void Contribute(LateralProfile& desire, LateralProfile& obstruction) = 0;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool flag);

    virtual void Serialise(Archive& archive);

protected:
    virtual void OnEnable() {}
    /// Keeps clear of another car and aims for the road beside it.
    void AddCarInfluence(LateralProfile& desire, LateralProfile& obstruction, const RaceCar& other) const;

    Ref<RaceCar> car;

private:
    bool enabled = false;
};

}  // namespace undercut
