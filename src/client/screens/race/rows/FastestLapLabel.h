#pragma once

#include "client/widgets/race/CarRowWidget.h"

namespace undercut {

/// A badge that a car's row shows for a few seconds after a best lap.
class FastestLapLabel : public CarRowWidget {
public:
    enum class Kind { SessionBest = 0, PersonalBest = 1 };

    void Wire(Fields& fields) override;
    /// A lap that another car set, or this one in an earlier session, does not count.
    void SetCar(DriverCar& newCar) override;
    void Refresh() override;

protected:
    void Update() override;

private:
    Ref<Label> timeText;
    Kind kind = Kind::SessionBest;
    float displaySeconds = 4;
    float elapsed = 0;
    float bestLapTime = 0;  // The last one seen; 0 without a lap.
};

}  // namespace undercut
