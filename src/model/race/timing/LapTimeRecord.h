#pragma once

#include <array>

#include "model/ModelObject.h"

namespace undercut {

inline constexpr int kSectorCount = 3;

/// One lap, shared by the car's timing, the session's fastest lap and the results.
class LapTimeRecord : public ModelObject {
public:
    bool IsRegularLap() const { return !isOutLap && !isInLap; }
    void Serialise(Archive& archive) override;

    std::array<float, kSectorCount> splits{};  // Lap time at the end of each sector; 0 until reached.
    float lapTime = 0;                         // Seconds.
    bool isOutLap = false;
    bool isInLap = false;
    bool isStartLap = false;  // From the grid to the line; never recorded.
};

}  // namespace undercut
