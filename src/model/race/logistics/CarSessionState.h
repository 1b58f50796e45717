#pragma once

#include "base/Ref.h"
#include "model/race/cars/CarStates.h"

namespace undercut {

class Archive;
class RaceCar;

/// One stage in the logistics of a session.
class CarSessionState {
public:
    explicit CarSessionState(RaceCar& owner);
    virtual ~CarSessionState() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() {}
    virtual void Update() {}
    virtual void Serialise(Archive&) {}

protected:
    void ChangeState(CarSessionStateId id) const;

    Ref<RaceCar> car;
};

}  // namespace undercut
