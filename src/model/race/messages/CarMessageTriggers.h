#pragma once

#include "model/race/messages/RaceMessageTrigger.h"
#include "model/race/tyres/TyreTypes.h"

#include <optional>

// The triggers that watch the state of a car in a race.

namespace undercut {

/// Warns once a stint that the car is about to break, and reports it when it does.
class CarConditionMessageTrigger : public RaceMessageTrigger {
public:
    using RaceMessageTrigger::RaceMessageTrigger;
    void OnCarLeftPits(const DriverCar& car) override;
    void Serialise(Archive& archive) override;

private:
    bool CanCarTrigger(const DriverCar& car) const override;
    void Watch(DriverCar& car) override;

    BySeat<bool> lowWarned{};
    BySeat<bool> emptyWarned{};
};

/// Warns of a tank that is running dry or, where there is no refuelling, of being well off the fuel target.
class FuelMessageTrigger : public RaceMessageTrigger {
public:
    using RaceMessageTrigger::RaceMessageTrigger;
    void OnCarLeftPits(const DriverCar& car) override;
    void Serialise(Archive& archive) override;

private:
    bool CanCarTrigger(const DriverCar& car) const override;
    void Watch(DriverCar& car) override;
    void WatchTank(DriverCar& car);
    void WatchTarget(DriverCar& car);
    void SendSecondWarning(DriverCar& car, RadioCategory category, RacePopupStyle style);

    BySeat<bool> firstWarned{};   // The tank is empty.
    BySeat<bool> secondWarned{};  // Any of the others.
    bool firstExplained = false;
    bool secondExplained = false;
};

/// Reports each stage in the decline of a set of tyres.
class TyreMessageTrigger : public RaceMessageTrigger {
public:
    using RaceMessageTrigger::RaceMessageTrigger;
    void OnCarLeftPits(const DriverCar& car) override;
    void Serialise(Archive& archive) override;

private:
    enum class Warning { None = 0, Fading = 1, Cliff = 2, Destroyed = 3 };

    bool CanCarTrigger(const DriverCar& car) const override;
    void Watch(DriverCar& car) override;

    BySeat<Warning> lastWarning{};
};

/// Asks for another tread when the weather is about to call for one.
class TyreAdviceMessageTrigger : public RaceMessageTrigger {
public:
    using RaceMessageTrigger::RaceMessageTrigger;
    void OnCarLeftPits(const DriverCar& car) override;
    void Serialise(Archive& archive) override;

private:
    bool CanCarTrigger(const DriverCar& car) const override;
    void Watch(DriverCar& car) override;

    BySeat<std::optional<TyreTread>> lastAdvice;  // Given during this stint.
    BySeat<float> timer{};
    bool explained = false;
};

}  // namespace undercut
