#pragma once

#include "model/race/messages/RaceMessage.h"

#include <array>

namespace undercut {

class RaceMessageBoard;

/// Watches the player's cars for one kind of thing to radio about. Triggers are made anew for every session.
class RaceMessageTrigger {
public:
    explicit RaceMessageTrigger(RaceMessageBoard& owner) : board(owner) {}
    virtual ~RaceMessageTrigger() = default;

    /// Called when the session starts and again at the chequered flag.
    virtual void Refresh() {}
    virtual void OnCarEnteredPits(const DriverCar&) {}
    virtual void OnCarLeftPits(const DriverCar&) {}
    /// Looks at each of the player's cars that can trigger.
    virtual void Update();

    virtual void Serialise(Archive& archive) = 0;

protected:
    template <class T>
    using BySeat = std::array<T, 2>;

    /// The car is out on the track, running, and has no orders to come in.
    virtual bool CanCarTrigger(const DriverCar& car) const;
    virtual void Watch(DriverCar&) {}

    /// The first message under `explained` stops the race with a popup; later ones only go out on the radio.
    void QueueExplainingOnce(RaceMessage message, bool& explained);

    RaceMessageBoard& board;
};

}  // namespace undercut
