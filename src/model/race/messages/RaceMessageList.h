#pragma once

#include "model/race/messages/RaceMessageKind.h"

#include <memory>
#include <optional>
#include <string>

namespace undercut {

class Archive;
class Driver;
class DriverCar;

/// One event for the banner of the race screen.
class RaceMessageListEntry {
public:
    /// 0 to 2; a waiting event gives way to one of a higher priority.
    int GetPriority() const;
    /// Seconds on show.
    float GetDuration() const;

    /// Picks a text that fits the event; false when there is none.
    bool PickContent();
    /// The text in the current language.
    std::string Render() const;
    /// Whether what it says of its car is still so: the car keeps the place named, is still in the pits or under
    /// blue flags, and has not retired. A waiting event that no longer holds is not shown.
    bool StillHolds() const;

    void Serialise(Archive& archive);

    RaceMessageKind kind = RaceMessageKind::None;
    std::shared_ptr<Driver> driver;
    std::shared_ptr<Driver> otherDriver;
    int number = 0;
    float value = 0;
    int place = 0;  // The car's, when the event happened: a waiting event may come on show after the order changed.

private:
    int contentIndex = 0;  // Among the texts of the kind.
};

/// The banner's queue: one event on show, and the most important of those that came meanwhile.
class RaceMessageList {
public:
    void Add(RaceMessageKind kind);
    void Add(RaceMessageKind kind, const DriverCar& car, const DriverCar* otherCar = nullptr);
    void Add(RaceMessageKind kind, const DriverCar& car, float value);
    void Add(RaceMessageKind kind, const DriverCar& car, int number, float value);

    void Update();
    void Clear();
    bool HasCurrent() const { return current.has_value(); }

    void Serialise(Archive& archive);

    std::optional<RaceMessageListEntry> current;
    int shownCount = 0;  // Goes up whenever another event comes on show.

private:
    void Post(RaceMessageListEntry entry);
    void Show(std::optional<RaceMessageListEntry> entry);

    std::optional<RaceMessageListEntry> pending;
    float remaining = 0;  // Seconds at the slowest game speed.
};

}  // namespace undercut
