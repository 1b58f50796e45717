#pragma once

#include "model/race/cars/CarStates.h"
#include "model/race/messages/RaceMessageTrigger.h"

// The triggers that watch what happens to the player's cars in a session.

namespace undercut {

/// Hears from a driver who has crashed, once the car has come to rest.
class IncidentMessageTrigger : public RaceMessageTrigger {
public:
    using RaceMessageTrigger::RaceMessageTrigger;
    void Serialise(Archive& archive) override;

private:
    bool CanCarTrigger(const DriverCar& car) const override;
    void Watch(DriverCar& car) override;

    BySeat<bool> reported{};
};

/// Hears from a driver each time the car runs wide.
class RunWideMessageTrigger : public RaceMessageTrigger {
public:
    using RaceMessageTrigger::RaceMessageTrigger;
    void Serialise(Archive& archive) override;

private:
    void Watch(DriverCar& car) override;

    BySeat<bool> announced{};
};

/// Offers the player a pit stop a few seconds into a safety-car period or a stoppage.
class NeutralisationMessageTrigger : public RaceMessageTrigger {
public:
    using RaceMessageTrigger::RaceMessageTrigger;
    void Update() override;
    void Serialise(Archive& archive) override;

private:
    bool CanCarTrigger(const DriverCar& car) const override;
    void Watch(DriverCar& car) override;

    float elapsed = 0;  // Seconds.
    bool sent = false;
};

/// Reminds the player of a car that is left standing in its garage in qualifying.
class PracticeRadioTrigger : public RaceMessageTrigger {
public:
    using RaceMessageTrigger::RaceMessageTrigger;
    void Refresh() override;
    void OnCarEnteredPits(const DriverCar& car) override;
    void Serialise(Archive& archive) override;

private:
    static float DrawPatience();

    bool CanCarTrigger(const DriverCar& car) const override;
    void Watch(DriverCar& car) override;

    BySeat<bool> sent{};
    BySeat<float> countdown{};  // Seconds.
    bool explained = false;
};

/// Hears from a driver who has been told to let the team-mate by, or to race again, about that team-mate.
class TeamOrderMessageTrigger : public RaceMessageTrigger {
public:
    using RaceMessageTrigger::RaceMessageTrigger;
    void Refresh() override;
    void Update() override;
    void Serialise(Archive& archive) override;

private:
    BySeat<TeamOrder> heard{};  // The order that each car last answered, or had when the session began.
};

/// Hears from the player's drivers when race control reports that they have touched another car.
class RaceEventAnnouncer {
public:
    static void AnnounceContact(RaceMessageBoard& board, DriverCar& first, DriverCar& second);
};

}  // namespace undercut
