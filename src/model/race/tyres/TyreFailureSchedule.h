#pragma once

#include <array>

namespace undercut {

class Archive;
class DriverCar;

/// Limits how many cars may lock up and run wide in each third of a session.
class TyreFailureSchedule {
public:
    static constexpr int kSlotCount = 3;

    /// The third of the session that a progress from 0 to 1 falls in.
    static int GetSlotAt(float progress);

    void Prepare();
    bool CanFail(const DriverCar& car);
    /// Uses up one failure of the third that CanFail looked at last.
    void Consume();

    void Serialise(Archive& archive);

    std::array<int, kSlotCount> slots{};

private:
    int currentSlot = 0;
};

}  // namespace undercut
