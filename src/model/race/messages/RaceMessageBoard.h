#pragma once

#include "model/race/messages/RaceMessage.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace undercut {

class RaceMessageTrigger;

/// The team radio: triggers watch the player's cars and fill a queue for each seat and a general one for popups.
class RaceMessageBoard {
public:
    RaceMessageBoard();
    ~RaceMessageBoard();

    // The session's course.
    void RegisterTriggers();
    void Update();
    /// Refreshes the triggers, and in a timed session drops the calls waiting for a car that sits in the garage.
    void OnSessionFinishing();
    void OnSessionEnded();
    /// Drops the triggers and every message.
    void Clear();

    // These ignore the cars of other teams.
    void OnCarEnteredPits(DriverCar& car);
    void OnCarLeftPits(DriverCar& car);
    /// Drops the calls still waiting for a car that has broken down or crashed: what they ask of it is past doing.
    void OnCarRetired(const DriverCar& car);
    void AnnounceContact(DriverCar& first, DriverCar& second);
    /// Drops the calls with this icon still waiting for the car, which a newer word on the same matter overtakes.
    void DropCallsForCar(const DriverCar& car, RadioIcon icon);

    // Both drop a message for a seat that is switched off.
    void QueueForCar(RaceMessage message);
    void QueueGeneral(RaceMessage message);
    void SetSeatEnabled(const DriverCar& car, bool enabled);
    bool IsSeatEnabled(const DriverCar& car) const;

    // For the race screens.
    const RaceMessage* PeekForCar(const DriverCar& car) const;
    std::optional<RaceMessage> DequeueForCar(const DriverCar& car);
    int GetCountForCar(const DriverCar& car) const;
    std::optional<RaceMessage> DequeueGeneral();
    int GetGeneralCount() const { return static_cast<int>(generalQueue.size()); }
    bool IsActive() const { return active; }

    void Serialise(Archive& archive);

private:
    void CreateTriggers();

    std::vector<std::unique_ptr<RaceMessageTrigger>> triggers;
    std::vector<RaceMessage> generalQueue;
    std::array<std::vector<RaceMessage>, 2> seatQueues;
    std::array<bool, 2> seatEnabled{};
    bool active = false;
};

}  // namespace undercut
