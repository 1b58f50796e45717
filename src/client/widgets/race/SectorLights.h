#pragma once

#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

class CarLapTiming;

/// One light for each sector of a car's lap: plain, its own best, or the session's best. A sector without a time
/// leaves its light's place empty.
class SectorLights : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Show(const CarLapTiming& timing);

private:
    std::vector<Ref<Graphic>> lights;
};

}  // namespace undercut
