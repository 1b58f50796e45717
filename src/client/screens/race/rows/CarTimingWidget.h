#pragma once

#include "client/widgets/race/CarRowWidget.h"
#include "model/race/session/SessionTypes.h"

namespace undercut {

class SectorLights;

/// In qualifying, a car's lap time and its gap to the fastest; in a race, its gaps to the cars ahead and behind.
class CarTimingWidget : public CarRowWidget {
public:
    void Wire(Fields& fields) override;
    /// It shows only in its own type of session.
    void SetVisible(bool visible) override;
    void Refresh() override;
    void UpdateLapTimeText();

private:
    SessionType sessionType = SessionType::Timed;
    Ref<Label> primaryText;
    Ref<Label> secondaryText;
    Ref<SectorLights> sectorLights;
};

}  // namespace undercut
